/*
 * Changes the live record for the game and raises events for those who follow it. Where a setter
 * has an event, it stores the value first and raises the event after, so a listener that reads the
 * record finds the new value. UnlockEpisode looks at the episode after the active one and decides
 * whether a gate still holds it. SelectLocation stores the selection and works out the rules of
 * its game, which depend on the location's stage and game counter.
 */
#include "Scripts/Data/Profile/Profile.h"

#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void Profile::SetMusic(bool value)
{
    Data().Music = value;
    MusicChangedEvent.Raise(value);
}

void Profile::SetSound(bool value)
{
    Data().Sound = value;
    SoundChangedEvent.Raise(value);
}

void Profile::SetLanguageIndex(int value)
{
    Data().Language = static_cast<LanguageType>(value);
    Localization::Initialize();
}

void Profile::SetAvatar(int value)
{
    Data().Avatar = value;
    AvatarChangedEvent.Raise(value);
}

std::optional<std::string> Profile::PlayerID()
{
    if (!Utils::IsGuid(Data().PlayerID))
        return std::nullopt;
    return Data().PlayerID;
}

EpisodeData* Profile::GetEpisode(std::string_view episodeID)
{
    const int index = Data().GetEpisodeIndex(episodeID);
    return index < 0 ? nullptr : &GetEpisode(index);
}

EpisodeData* Profile::GetNextEpisode()
{
    const int next = Data().ActiveEpisodeIndex + 1;
    return next < EpisodeCount() ? &GetEpisode(next) : nullptr;
}

// May be called again as badges and clues come in: a next episode held at a gate is judged anew,
// while one in progress or completed is left alone.
void Profile::UnlockEpisode(bool withEvent)
{
    EpisodeData* next = GetNextEpisode();
    if (Data().ActiveEpisodeIndex < 0 || !ActiveEpisode().Completed() || !next)
        return;
    const EpisodeState before = next->EpisodeState;
    if (before == EpisodeState::InProgress || before == EpisodeState::Completed)
        return;

    const MetagameConfig& config = DataBase::MetagameConfig();
    const int index = Data().ActiveEpisodeIndex + 1;
    // The clue gate is tested before the badge gate, and it does not close again on an episode
    // that was Opened.
    const bool waitsForCaseFile = before != EpisodeState::Opened && index == Globals::JackEpisodeNumber &&
                                  JackData().ResearchedClues != CountOf(config.JackConfig.Records);
    if (waitsForCaseFile)
        next->EpisodeState = EpisodeState::OpenedRequireJackClues;
    else if (Badges() < config.GetRequiredBadges(index))
        next->EpisodeState = EpisodeState::OpenedRequireBadges;
    else
        next->EpisodeState = EpisodeState::Opened;

    // The event goes out even when the state stays the same, but the analytics entry is written
    // just for a passage to Opened.
    const bool justOpened = before != EpisodeState::Opened && next->EpisodeState == EpisodeState::Opened;
    if (withEvent)
        EpisodeUnlockedEvent.Raise(index);
    if (justOpened)
        CustomAnalytics::Log(CustomAnalytics::EpisodeOpened, CustomAnalytics::ID, GetEpisode(index).ID);
}

LocationData* Profile::GetLocation(std::string_view episodeID, std::string_view locationID)
{
    return Data().GetLocation(episodeID, locationID);
}

void Profile::UnlockLocation(std::string_view episodeID, std::string_view locationID)
{
    Data().UnlockLocation(episodeID, locationID);
}

void Profile::SetLocationVariant(std::string_view episodeID, std::string_view locationID, int variant)
{
    Data().SetLocationVariant(episodeID, locationID, variant);
}

void Profile::SelectLocation(std::string_view episodeID, std::string_view locationID, bool fromScenario,
                             int inventoryItemID)
{
    Data().SelectLocation(episodeID, locationID);
    // Cleared first, so that an unknown location does not keep the rules of the one before.
    CurrentLocationConfig.reset();
    if (const LocationData* location = Location())
        CurrentLocationConfig = GetLocationGameIntanceConfig(*location, fromScenario);
    GameOptions::InventoryItemID = inventoryItemID;
}

LocationGameIntanceConfig Profile::GetLocationGameIntanceConfig(const LocationData& locationData, bool fromScenario)
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    const LocationGameConfig& rules =
        locationData.Stage == HogConfig::MaxStage
            ? config.MaxLocationConfig
            : config.LocationStageConfigs.at(locationData.Stage).Configs.at(locationData.SubStage);

    // Game types take turns by the counter: with 3 types, counter 7 gives 7 % 3 = 1, the second.
    // The type is copied, so the scenario's changes below do not reach the configuration.
    LocationGameIntanceConfig game{
        .TypeConfig = rules.GameTypes.at(locationData.GameCounter % CountOf(rules.GameTypes)), .BaseConfig = rules};
    if (fromScenario)
    {
        const LocationConfig* location =
            DataBase::Instance->GetLocationConfig(locationData.EpisodeID, locationData.LocationID);
        game.TypeConfig.GameType = LocationGameType::Words;
        game.TypeConfig.Timer = false;
        game.TypeConfig.Flashlight = location && location->ScenarioFlashlight();
    }
    return game;
}

bool Profile::IsClueOnLocation()
{
    const std::string& clueID = ActiveEpisode().ClueID;
    if (clueID.empty() || clueID == Globals::MinigameClue)
        return false;
    const ClueConfig* clue = EpisodeScriptConfig::Instance->GetClue(clueID);
    const LocationData* location = Location();
    return clue && location && clue->EpisodeID == location->EpisodeID && clue->LocationID == location->LocationID;
}

void Profile::UnclockMostWanted()
{
    for (const MostWantedRecordConfig& record : DataBase::MetagameConfig().MostWantedConfig.Records)
        if (record.Episode == Data().ActiveEpisodeIndex)
            ++Data().MostWantedNotification;
}

void Profile::GiveInventoryItem(int itemID)
{
    InventoryItemCountChangedEvent.Raise(itemID, ++CityQuestsData().InventoryAmount.at(itemID));
}

// Opens at most one gift a call and carries the surplus over: with a day of 100, a timer at 90 and
// 30 more seconds, the gift opens and 20 remain. While the gift waits, the timer runs on.
void Profile::UpdateDailyGift(float seconds)
{
    ProfileData& data = Data();
    const float day = DataBase::MetagameConfig().DailyGiftConfig.SecondsPerDay;
    data.DailyGiftTimer += seconds;
    if (data.DailyGiftState == DailyGiftState::NotGiven && data.DailyGiftTimer >= day)
    {
        data.DailyGiftState = DailyGiftState::Available;
        data.DailyGiftTimer -= day;
    }
    DailyGiftUpdatedEvent.Raise();
}

bool Profile::TakeDailyGift()
{
    ProfileData& data = Data();
    // Time gathered while the gift waited is dropped, so the next wait is a whole day from now.
    data.DailyGiftTimer = 0;
    data.DailyGiftState = DailyGiftState::NotGiven;
    data.DailyGiftDay = (data.DailyGiftDay + 1) % DailyGiftConfig::DayCount;
    // The day has already advanced, so 0 means that the last day of the round was just taken.
    const bool completedRound = data.DailyGiftDay == 0;
    DailyGiftUpdatedEvent.Raise();
    return completedRound;
}
}
