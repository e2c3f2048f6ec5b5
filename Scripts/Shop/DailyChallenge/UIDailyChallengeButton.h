// The daily challenge's marker on the map.
#pragma once

#include "Scripts/Story/Map/MapMarker.h"

namespace Lanternfold
{
class UIDailyChallengeButton : public MapMarker
{
public:
    Event<> OnTutorialClickEvent;

    void Setup();
    void OnClick();
};
}
