// A side story on a map of its own, which comes back every year between two dates.
#pragma once

#include "Scripts/Data/Profile/GameResource.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Lanternfold
{
// One step of an event: a walk, a conversation, a task card and a minigame.
struct EventMinigameConfig
{
    std::string Id; // the minigame's scene
    int Badges = 0; // start the walk
    int Coins = 0;  // skip the walk
    float Time = 0; // of the walk
    GameResourceType Resource = GameResourceType::Coin;
    int ResourceCount = 0;
    std::string DialogID;
    std::string TaskID;
};
BOOST_DESCRIBE_STRUCT(EventMinigameConfig, (), (Id, Badges, Coins, Time, Resource, ResourceCount, DialogID, TaskID))

// The window in which the player joins.
struct EventTaskConfig
{
    int Cost = 500;
    std::string TaskID;
    std::string CharacterID; // who walks the map
};
BOOST_DESCRIBE_STRUCT(EventTaskConfig, (), (Cost, TaskID, CharacterID))

struct EventConfig
{
    std::string Name;
    bool Enabled = false;  // not consulted: the dates alone decide
    std::string StartDate; // "MM/dd/yyyy"
    std::string EndDate;   // the event ends as this day begins
    int MinigameSkipCost = 5;
    float MinigameTime = 300;
    int FinalBadges = 0;
    int FinalCoins = 0;
    int FinalTime = 0;
    std::string FinalDialogID;
    std::string InitialDialogID;
    std::string AboutDialogID;
    EventTaskConfig TaskConfig;
    std::string PopupID;
    std::string MostWantedID;
    std::string LootboxID;
    std::vector<EventMinigameConfig> MinigameConfigs;

    // Seconds from Clock::WallTime until the event ends; nothing when it is not on, or when a date cannot be read.
    std::optional<double> GetTimeLeft(double wallTime) const;

    // Accepts exactly "MM/dd/yyyy".
    static bool IsDate(std::string_view text);
};
BOOST_DESCRIBE_STRUCT(EventConfig, (),
                      (Name, Enabled, StartDate, EndDate, MinigameSkipCost, MinigameTime, FinalBadges, FinalCoins,
                       FinalTime, FinalDialogID, InitialDialogID, AboutDialogID, TaskConfig, PopupID, MostWantedID,
                       LootboxID, MinigameConfigs))
}
