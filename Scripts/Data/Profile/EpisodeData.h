// The player's progress in one episode: where its story stands, the clue or research it waits for, and its locations.
#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Data/Profile/LocationData.h"

#include <string_view>
#include <vector>

namespace Lanternfold
{
struct EpisodeDesc;

enum class EpisodeState
{
    Locked,
    OpenedRequireBadges,
    OpenedRequireJackClues,
    Opened,
    InProgress,
    Completed
};
BOOST_DESCRIBE_ENUM(EpisodeState, Locked, OpenedRequireBadges, OpenedRequireJackClues, Opened, InProgress, Completed)

enum class ClueState
{
    Unlocked,
    Found
};
BOOST_DESCRIBE_ENUM(ClueState, Unlocked, Found)

enum class ResearchState
{
    None,
    InProgress,
    BeforeCompleted
};
BOOST_DESCRIBE_ENUM(ResearchState, None, InProgress, BeforeCompleted)

// The timed research that the story is waiting for.
struct ResearchData
{
    std::string ID;
    ResearchState State = ResearchState::None;
    float SecondsRemaining = 0;
    Event<> OnUpdatedEvent;
};
BOOST_DESCRIBE_STRUCT(ResearchData, (), (ID, State, SecondsRemaining))

struct EpisodeData
{
    std::string ID;
    Lanternfold::EpisodeState EpisodeState = Lanternfold::EpisodeState::Locked;
    int Record = 0;     // the next record of the episode's script
    std::string ClueID; // empty when none is pending, Globals::MinigameClue during a minigame
    Lanternfold::ClueState ClueState = Lanternfold::ClueState::Unlocked;
    std::vector<LocationData> Locations;
    Event<int> UnlockLocationEvent; // the location's index
    Lanternfold::ResearchData ResearchData;
    std::string MinigameID;

    EpisodeData() = default;
    explicit EpisodeData(const EpisodeDesc& desc);

    bool Completed() const { return EpisodeState == Lanternfold::EpisodeState::Completed; }
    void Complete() { EpisodeState = Lanternfold::EpisodeState::Completed; }

    // Restarts the story. The locations and the episode's state stay as they are.
    void Reset();

    // An empty id clears the pending clue; a second clue is refused while one is pending.
    void SetClue(std::string_view id);

    LocationData* GetLocation(std::string_view id);
    int GetLocationIndex(std::string_view id) const;
    bool UnlockLocation(std::string_view id);
    bool SetLocationVariant(std::string_view locationID, int variant);

    void UpdateResearch(float deltaT);
    void GiveResearch(std::string_view researchID);
};
BOOST_DESCRIBE_STRUCT(EpisodeData, (),
                      (ID, EpisodeState, Record, ClueID, ClueState, Locations, ResearchData, MinigameID))
}
