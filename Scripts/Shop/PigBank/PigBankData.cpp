/*
 * Fills the bank, counts down the time to buy it, and empties it by purchase or by breaking. Wins
 * count only in Collect and time only in Timer. Buy and Break do not look at the state, so they
 * must be called only for a full bank.
 */
#include "Scripts/Shop/PigBank/PigBankData.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
int PigBankData::AddWin()
{
    if (State != PigBankState::Collect)
        return 0;
    const PigBankConfig& config = DataBase::MetagameConfig().PigBankConfig;
    Diamonds += config.GemsForWin;
    if (Diamonds >= config.MaxDiamonds)
    {
        State = PigBankState::Timer;
        Timer = static_cast<float>(config.BrokeTimer);
    }
    return config.GemsForWin;
}

void PigBankData::Buy()
{
    Profile::SaleData().MadeAnyPurchase = Profile::SaleData().MadeCoinOrGemsPurchase = true;
    State = PigBankState::Collect;
    Diamonds = 0;
    Profile::ChangeDiamonds(DataBase::MetagameConfig().PigBankConfig.MaxDiamonds, "PigBank", "BuyGems");
}

void PigBankData::Break()
{
    State = PigBankState::Broken;
    Diamonds = 0;
    Profile::ChangeDiamonds(DataBase::MetagameConfig().PigBankConfig.FreeGems, "PigBank", "FreeGems");
}

void PigBankData::Update(float seconds)
{
    if (State != PigBankState::Timer || Timer <= 0)
        return;
    // Stops at exactly 0, which PigBankFullDialog compares against; the state remains Timer.
    Timer = std::max(Timer - seconds, 0.0f);
    TimerUpdatedEvent.Raise(Timer);
}
}
