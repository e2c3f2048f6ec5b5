// The rules of a hidden-object game, from the stage tables of the content down to the one game about to be played.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>
#include <vector>

namespace Lanternfold
{
// The play modes.
enum class LocationGameType
{
    Words,
    WordsShuffle,
    Icons,
    Differences,
    Mozaic,
    Pairs,
    Cards,
    Count
};
BOOST_DESCRIBE_ENUM(LocationGameType, Words, WordsShuffle, Icons, Differences, Mozaic, Pairs, Cards, Count)

// How the pictures of the Icons mode are turned.
enum class HogIconsType
{
    Normal,
    Rotate90,
    Rotate180,
    Rotate270,
    RandomRotation
};
BOOST_DESCRIBE_ENUM(HogIconsType, Normal, Rotate90, Rotate180, Rotate270, RandomRotation)

// One way to play a sub-stage.
struct LocationGameTypeConfig
{
    LocationGameType GameType = LocationGameType::Words;
    float Time = 120;
    bool Flashlight = false;
    bool Timer = true;
    bool Test = false; // asks for every item of the picture
};
BOOST_DESCRIBE_STRUCT(LocationGameTypeConfig, (), (GameType, Time, Flashlight, Timer, Test))

// The rules of a game, whatever its mode.
struct LocationGameBaseConfig
{
    int RequiredScore = 0;          // the location's total score that passes this sub-stage
    std::vector<int> RequiredItems; // items to find, by difficulty
    float OneSecondBonus = 100;
    int Experience = 40;
    int ShuffleCount = 1;
    HogIconsType IconsType = HogIconsType::Normal;
    int MozaicRowCount = 0;
    int MozaicColumnCount = 0;
    int RequiredPairsItems = 0; // items to find in any mode of the daily challenge
    int CardsRowCount = 0;
    int CardsColumnCount = 0;
};
BOOST_DESCRIBE_STRUCT(LocationGameBaseConfig, (),
                      (RequiredScore, RequiredItems, OneSecondBonus, Experience, ShuffleCount, IconsType,
                       MozaicRowCount, MozaicColumnCount, RequiredPairsItems, CardsRowCount, CardsColumnCount))

// A sub-stage of a location: its rules, and the modes that its games take in turn.
struct LocationGameConfig : LocationGameBaseConfig
{
    std::vector<LocationGameTypeConfig> GameTypes;
};
BOOST_DESCRIBE_STRUCT(LocationGameConfig, (LocationGameBaseConfig), (GameTypes))

struct LocationStageConfig
{
    std::vector<LocationGameConfig> Configs;
    std::string AwardLootbox;
};
BOOST_DESCRIBE_STRUCT(LocationStageConfig, (), (Configs, AwardLootbox))

// One concrete game, about to be played. It is a copy, so changing it leaves the configuration alone.
struct LocationGameIntanceConfig
{
    LocationGameTypeConfig TypeConfig;
    LocationGameBaseConfig BaseConfig;
    int DailyChallengeIndex = 0; // its location in the daily challenge's pool

    // "Mozaic_NO": the mode, and whether it is played by flashlight.
    std::string GetAnalyticsGameType() const
    {
        return EnumName(TypeConfig.GameType) + (TypeConfig.Flashlight ? "_YES" : "_NO");
    }
};
BOOST_DESCRIBE_STRUCT(LocationGameIntanceConfig, (), (TypeConfig, BaseConfig, DailyChallengeIndex))
}
