/*
 * Works out what a game on a location costs and how far its current stage has come, from the
 * stored stage and total score.
 */
#include "Scripts/Data/Profile/LocationData.h"

#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
int LocationData::GetPlayCost() const
{
    return Stage == HogConfig::MaxStage ? Profile::EnergyPerCompletedGame() : Profile::EnergyPerGame();
}

float LocationData::GetStagePercent() const
{
    const auto& stages = DataBase::MetagameConfig().LocationStageConfigs;
    if (Stage >= CountOf(stages))
        return 1;
    const int top = stages.at(Stage).Configs.back().RequiredScore;
    // If stage 0 ends at 100 and stage 1 at 300, a total of 150 in stage 1 gives (150 - 100) /
    // (300 - 100) = 0.25.
    const int base = Stage == 0 ? 0 : stages[Stage - 1].Configs.back().RequiredScore;
    return static_cast<float>(TotalScore - base) / static_cast<float>(top - base);
}
}
