// The tutorial's steps. The value is the step's number; the profile holds that of the last one finished, and the
// episode scripts ask for steps by name.
#pragma once

#include "Engine/Serialization/Fields.h"

namespace Lanternfold
{
enum class TutorialName
{
    Skip = 1,
    HogList,
    HogItem,
    HogHint,
    HogTakeHint,
    HogZoomIn,
    HogZoomOut,
    HogTakeAll,
    TalkToKate,
    JackButton,
    JackClue,
    JackClueResearch,
    JackSuspects,
    JackDescription,
    Badge,
    IntroCityQuest,
    CityQuestButton,
    CityQuestDialog,
    CityQuestSelectLocation,
    CityQuestComplete,
    NewEpisode,
    // These three only keep their numbers taken.
    EventIntro,
    EventButton,
    EventDialog,
    OfficeCustomization,
    OfficeButton,
    CustomizationSelect,
    CustomizationLocation,
    LocationList,
    PeterTernerCasino,
    VipSubscription,
    AvatarIntro,
    AvatarButton,
    Rate,
    Share,
    Count
};
BOOST_DESCRIBE_ENUM(TutorialName, Skip, HogList, HogItem, HogHint, HogTakeHint, HogZoomIn, HogZoomOut, HogTakeAll,
                    TalkToKate, JackButton, JackClue, JackClueResearch, JackSuspects, JackDescription, Badge,
                    IntroCityQuest, CityQuestButton, CityQuestDialog, CityQuestSelectLocation, CityQuestComplete,
                    NewEpisode, EventIntro, EventButton, EventDialog, OfficeCustomization, OfficeButton,
                    CustomizationSelect, CustomizationLocation, LocationList, PeterTernerCasino, VipSubscription,
                    AvatarIntro, AvatarButton, Rate, Share)
}
