// The daily challenge: five stages against one clock. What a run costs and pays, and the games it is drawn from.
#pragma once

#include "Scripts/Data/Config/LocationGameConfig.h"

#include <cstdint>
#include <string>

namespace Lanternfold
{
class RemoteSettings;

struct DailyChallengeConfig
{
    static constexpr float MaxLeaderboardTime = 360; // a run's score is the milliseconds it stays under this
    static constexpr const char* LeaderboardMetricID = "daily_challenge_base";
    static constexpr int MaxPlaces = 100;
    static constexpr const char* TestID = "7c1e5a90-3b64-4d2f-9a18-5e0c6f4b8d27"; // stands in for a guest
    static constexpr const char* NoTime = "--:--";
    static constexpr const char* NoPlace = "?";

    float GenerateNextTime = 86400;
    float TotalTime = 0;
    int DefaultEnergyCost = 20;
    int DefaultGemCost = 5;
    int Experience = 0;
    int Badges = 0;
    int Coins = 0;
    std::vector<LocationGameIntanceConfig> Configs; // at least one of each play mode

    // Live values: the defaults, unless the remote settings say otherwise.
    int EnergyCost = 20;
    int GemCost = 5;

    void Initialize();
    void RemoteSettings_Updated(const RemoteSettings& remote);

    const LocationGameIntanceConfig* GetRandomConfig(LocationGameType gameType) const;

    static std::int64_t TimeToScore(float time);
    static std::string ScoreToTime(float score, bool ms);
};
BOOST_DESCRIBE_STRUCT(DailyChallengeConfig, (),
                      (GenerateNextTime, TotalTime, DefaultEnergyCost, DefaultGemCost, Experience, Badges, Coins,
                       Configs))
}
