// The balance of hidden-object play: scores, combos, and the stages that every location goes through.
#pragma once

#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Features/CityQuests/CityQuestsConfig.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeConfig.h"

namespace Lanternfold
{
struct HogConfig
{
    static constexpr int MaxStage = 3; // the stage of a completed location
    static constexpr int WordCount = 4;
    static constexpr int IconCount = 6;

    std::vector<int> ScoreForLocationGameType{1500, 1500, 1500, 1500, 1500, 1000, 1000};
    std::vector<float> BonusCooldown{6, 5, 4, 3, 2}; // seconds allowed at each combo level
    std::vector<LocationStageConfig> LocationStageConfigs;
    LocationGameConfig MaxLocationConfig;
    Lanternfold::DailyChallengeConfig DailyChallengeConfig;
    Lanternfold::CityQuestsConfig CityQuestsConfig;

    int GetScoreForGameType(LocationGameType gameType) const
    {
        return ScoreForLocationGameType.at(static_cast<int>(gameType));
    }
};
BOOST_DESCRIBE_STRUCT(HogConfig, (),
                      (ScoreForLocationGameType, BonusCooldown, LocationStageConfigs, MaxLocationConfig,
                       DailyChallengeConfig, CityQuestsConfig))
}
