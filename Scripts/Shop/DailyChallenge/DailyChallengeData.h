// The player's day in the daily challenge: one run for energy, then one on fresh stages for diamonds, then a wait.
#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Data/Config/LocationGameConfig.h"

namespace Lanternfold
{
enum class DailyChallengeState
{
    NotPlayed,
    CompletedForEnergy,
    CompletedForGem
};
BOOST_DESCRIBE_ENUM(DailyChallengeState, NotPlayed, CompletedForEnergy, CompletedForGem)

struct DailyChallengeData
{
    static constexpr int GameCount = 5;

    // The run in progress. Not saved: quitting loses the run and leaves its stages open.
    static inline float RemainingTime = 0;
    static inline int Stage = 0; // stages won so far
    static inline float UsedTime = 0;

    float NextTimer = 0;                            // until the next day's stages
    std::vector<LocationGameIntanceConfig> Configs; // the stages on offer, or none
    bool Played = false;                            // the first run ever is free
    DailyChallengeState ChallengeState = DailyChallengeState::NotPlayed;
    Event<> GeneratedEvent;
    Event<> UpdatedEvent;

    // Starts a run.
    static void Restart();

    void Reset();

    bool CanBeGenerated() const;
    bool IsButtonAvailable() const;
    // False only while the player waits for the next day.
    bool IsAvailable() const;

    // Draws the stages, unless some are on offer or it is too early; clear starts the day afresh first.
    void Generate(bool clear);
    // Five modes in five places, one of them by flashlight.
    static std::vector<LocationGameIntanceConfig> GetConfigs();

    // A run was finished and its award taken.
    void Complete();
    void Update(float seconds);
};
BOOST_DESCRIBE_STRUCT(DailyChallengeData, (), (NextTimer, Configs, Played, ChallengeState))
}
