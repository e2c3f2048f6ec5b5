// What the rules take for granted about the configuration: periods above 0, lists long enough for their readers, ids
// that name something. Both the content and the remote settings are held to it before the game relies on them.
#pragma once

#include "Engine/Core/Error.h"
#include "Scripts/Data/Config/MetagameConfig.h"

namespace Lanternfold
{
// The message begins with the field at fault.
class ConfigError : public EngineError
{
public:
    using EngineError::EngineError;
};

// Each throws a ConfigError for the first fault it finds.
void CheckConfig(const MetagameConfig& config);
void CheckConfig(const ShopOfferConfig& offers, const MetagameConfig& config);
void CheckConfig(const PigBankConfig& pigBank, const MetagameConfig& config);
void CheckConfig(const MinerConfig& miner, const MetagameConfig& config);
void CheckConfig(const ProductConfig& product, const MetagameConfig& config);
}
