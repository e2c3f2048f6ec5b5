// The player's progress on one location: three stages of sub-stages, passed by total score.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>

namespace Lanternfold
{
struct LocationData
{
    std::string EpisodeID;
    std::string LocationID;
    bool Unlocked = false;
    int TotalScore = 0;
    int BestScore = 0;
    int TotalAttempts = 0;
    int Stage = 0; // HogConfig::MaxStage once the location is completed
    int SubStage = 0;
    int GameCounter = 0; // games played in this sub-stage; picks the play mode
    int VariantIndex = 0;

    int GetPlayCost() const;

    // Progress through the current stage, where 1 is its end. Not clamped.
    float GetStagePercent() const;
};
BOOST_DESCRIBE_STRUCT(LocationData, (),
                      (EpisodeID, LocationID, Unlocked, TotalScore, BestScore, TotalAttempts, Stage, SubStage,
                       GameCounter, VariantIndex))
}
