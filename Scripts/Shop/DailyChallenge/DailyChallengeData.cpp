/*
 * Runs the daily cycle on three values: the stages in Configs, the ChallengeState and the wait in
 * NextTimer. Generate draws the stages, and Complete clears them and moves the state on, first to
 * CompletedForEnergy, with new stages and a wait, then to CompletedForGem. Update counts the wait
 * down and starts the cycle afresh at zero.
 */
#include "Scripts/Shop/DailyChallenge/DailyChallengeData.h"

#include "Engine/Core/RunReset.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Containers/Set.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Social/GooglePlayGamesManager.h"

namespace Lanternfold
{
namespace
{
constexpr int ChallengeTutorialStep = 28;

// These three are static and belong to the current run, so Reset, which replaces one object's
// members, does not touch them.
const RunReset ForgetRun([] {
    DailyChallengeData::RemainingTime = DailyChallengeData::UsedTime = 0;
    DailyChallengeData::Stage = 0;
});
}

void DailyChallengeData::Reset()
{
    *this = DailyChallengeData();
}

void DailyChallengeData::Restart()
{
    RemainingTime = DataBase::MetagameConfig().DailyChallengeConfig.TotalTime;
    UsedTime = 0;
    Stage = 0;
}

bool DailyChallengeData::CanBeGenerated() const
{
    // The exact comparison works because Update clamps the timer to 0.
    return IsButtonAvailable() && NextTimer == 0;
}

bool DailyChallengeData::IsButtonAvailable() const
{
    return Profile::Data().Tutorial >= ChallengeTutorialStep;
}

bool DailyChallengeData::IsAvailable() const
{
    // Before the tutorial step Generate draws nothing, so an empty list is no obstacle then: step
    // 27 gives true, while step 28 without stages gives false.
    return !IsButtonAvailable() || !Configs.empty();
}

void DailyChallengeData::Generate(bool clear)
{
    // The timer and the old stages must go first, since either would make the check below return.
    if (clear)
    {
        ChallengeState = DailyChallengeState::NotPlayed;
        NextTimer = 0;
        Configs.clear();
    }
    if (!CanBeGenerated() || !Configs.empty())
        return;
    // CompletedForEnergy is kept, so that Complete can draw the second run's stages without losing
    // its place in the cycle.
    if (ChallengeState == DailyChallengeState::CompletedForGem)
        ChallengeState = DailyChallengeState::NotPlayed;
    Configs = GetConfigs();
    GeneratedEvent.Raise();
}

std::vector<LocationGameIntanceConfig> DailyChallengeData::GetConfigs()
{
    Set<int> modes = IndexSet(static_cast<int>(LocationGameType::Count));
    // Each stage takes one index out, so the config needs at least GameCount entries.
    Set<int> locations = IndexSet(CountOf(DataBase::Instance->DailyChallengeConfig.Configs));
    Set<int> flashlightStages;

    std::vector<LocationGameIntanceConfig> stages;
    for (int index = 0; index < GameCount; ++index)
    {
        const auto mode = static_cast<LocationGameType>(modes.ExtractRandom());
        const LocationGameIntanceConfig* variant =
            DataBase::MetagameConfig().DailyChallengeConfig.GetRandomConfig(mode);
        // One mode without a variant gives up the whole set, so the result has either GameCount
        // stages or none.
        if (!variant)
            return {};
        // A copy, so the index and the flashlight set on it leave the shared config unchanged.
        stages.push_back(*variant);
        stages.back().DailyChallengeIndex = locations.ExtractRandom();
        // Relies on the order of the enum: a mode moved across Icons would gain or lose the
        // flashlight.
        if (mode <= LocationGameType::Icons)
            flashlightStages.Add(index);
    }
    // Five modes out of seven always include one of the three that suit a flashlight.
    stages[flashlightStages.ExtractRandom()].TypeConfig.Flashlight = true;
    return stages;
}

void DailyChallengeData::Complete()
{
    // Generate draws only into an empty list, so this must come before the call below.
    Configs.clear();
    if (GooglePlayGamesManager::Instance)
        GooglePlayGamesManager::Instance->ReportScore(GooglePlayGamesManager::DailyChallengeLeaderboardID(),
                                                      RoundToInt(UsedTime * 1000));
    Profile::AchievementsData().GiveSecret(AchievementType::SecretStars, FloorToInt(UsedTime / 60));

    // The second run starts no new wait; the one begun after the first goes on.
    if (ChallengeState == DailyChallengeState::CompletedForEnergy)
        ChallengeState = DailyChallengeState::CompletedForGem;
    else if (ChallengeState == DailyChallengeState::NotPlayed)
    {
        // The diamond run's stages are drawn before the wait begins, which would forbid it.
        ChallengeState = DailyChallengeState::CompletedForEnergy;
        Generate(false);
        NextTimer = DataBase::MetagameConfig().DailyChallengeConfig.GenerateNextTime;
    }
}

void DailyChallengeData::Update(float seconds)
{
    if (ChallengeState == DailyChallengeState::NotPlayed || NextTimer <= 0)
        return;
    // With 0.4 seconds left, a step of 0.5 gives exactly 0, which the test below and
    // CanBeGenerated need.
    NextTimer = std::max(NextTimer - seconds, 0.0f);
    UpdatedEvent.Raise();
    if (NextTimer == 0)
        Generate(true);
}
}
