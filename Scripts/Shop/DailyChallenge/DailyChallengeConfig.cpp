/*
 * Sets the live prices from the defaults or the remote settings, draws a random variant of a play
 * mode, and converts a run's time to a leaderboard score and back.
 */
#include "Scripts/Shop/DailyChallenge/DailyChallengeConfig.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Platform/RemoteSettings.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Utils.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void DailyChallengeConfig::Initialize()
{
    EnergyCost = DefaultEnergyCost;
    GemCost = DefaultGemCost;
}

void DailyChallengeConfig::RemoteSettings_Updated(const RemoteSettings& remote)
{
    EnergyCost = remote.GetInt("daily_challenge_energy_cost", DefaultEnergyCost);
    GemCost = remote.GetInt("daily_challenge_gem_cost", DefaultGemCost);
}

const LocationGameIntanceConfig* DailyChallengeConfig::GetRandomConfig(LocationGameType gameType) const
{
    // Points into Configs, so the result holds only until that list changes. It is null when the
    // mode has no variant, which callers must check.
    std::vector<const LocationGameIntanceConfig*> variants;
    for (const LocationGameIntanceConfig& variant : Configs)
        if (variant.TypeConfig.GameType == gameType)
            variants.push_back(&variant);
    if (variants.empty())
    {
        Log::Error("No cofigs for <{0}>", gameType);
        return nullptr;
    }
    return variants[Random::Range(0, CountOf(variants))];
}

std::int64_t DailyChallengeConfig::TimeToScore(float time)
{
    // A faster run scores higher: 100.5 seconds give (360 - 100.5) * 1000 = 259500, and a run over
    // 360 seconds goes below zero.
    return RoundToInt((static_cast<double>(MaxLeaderboardTime) - time) * 1000);
}

std::string DailyChallengeConfig::ScoreToTime(float score, bool ms)
{
    // Undoes TimeToScore: 259500 gives 100.5 seconds.
    const double time = MaxLeaderboardTime - score / 1000.0;
    return ms ? Utils::TimeToStringMilliseconds(time, UIOptions::LeaderboardTimeTag) : Utils::TimeToStringMS(time);
}
}
