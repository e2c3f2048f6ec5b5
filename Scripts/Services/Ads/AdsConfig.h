// Where in the game an ad can be watched, and the units that serve them.
#pragma once

#include "Engine/Serialization/Fields.h"
#include "Platform/Deployment.h"

namespace Lanternfold
{
namespace AdsConfig
{
// The names go to analytics.
enum class AdsPlacement
{
    none,
    double_reward,
    continue_game,
    get_coins,
    get_hint,
    get_food,
    get_research,
    get_spin
};
BOOST_DESCRIBE_ENUM(AdsPlacement, none, double_reward, continue_game, get_coins, get_hint, get_food, get_research,
                    get_spin)

inline std::string InterstitialAdUnitId()
{
    return Deployment::Current().Get("Ads.InterstitialUnitID");
}

inline std::string RewardedAdUnitId()
{
    return Deployment::Current().Get("Ads.RewardedUnitID");
}
}
}
