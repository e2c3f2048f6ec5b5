/*
 * Moves the miner between sale, usual price and work, with Timer counting down the two stages that
 * end by themselves. Update makes the timed changes and then raises UpdatedEvent; Buy is the step
 * from an offer to work. Buy and the Start methods raise nothing, so whoever calls Buy has to
 * refresh the views.
 */
#include "Scripts/Shop/Miner/MinerData.h"

#include "Engine/Core/Log.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
const MinerOfferConfig& MinerData::GetOfferConfig() const
{
    return DataBase::MetagameConfig().MinerConfig.Offers.at(MinerIndex);
}

const ProductConfig* MinerData::GetProductConfig() const
{
    if (State != MinerState::Sale && State != MinerState::Usual)
    {
        Log::Error("GetProductConfig <{0}>", State);
        return nullptr;
    }
    const MinerOfferConfig& offer = GetOfferConfig();
    return DataBase::MetagameConfig().GetProductConfig(State == MinerState::Sale ? offer.SaleProductID
                                                                                 : offer.UsualProductID);
}

bool MinerData::IsLastDay() const
{
    if (State != MinerState::Work)
    {
        Log::Error("IsLastDay wrong state");
        return false;
    }
    return Day == GetOfferConfig().DaysDuration;
}

void MinerData::StartSale()
{
    State = MinerState::Sale;
    Timer = GetOfferConfig().SaleTime;
}

void MinerData::StartUsual()
{
    State = MinerState::Usual;
    Timer = 0;
}

void MinerData::StartWork()
{
    State = MinerState::Work;
    Timer = DataBase::MetagameConfig().MinerConfig.SecondsPerDay;
    Day = 0;
}

void MinerData::Buy()
{
    Profile::SaleData().MadeAnyPurchase = Profile::SaleData().MadeCoinOrGemsPurchase = true;
    StartWork();
    Profile::ChangeCoins(GetOfferConfig().OneTimeCoins, "Miner", ToText(MinerIndex));
}

void MinerData::Update(float seconds)
{
    if (State == MinerState::NotShown || State == MinerState::Usual || Timer <= 0)
        return;

    const MinerState oldState = State;
    const bool hadAward = HasAward;
    if (State == MinerState::Work)
        Work(seconds);
    else if (seconds < Timer)
        Timer -= seconds;
    else
        StartUsual();
    // Raised even when only the timer moved, which lets listeners redraw their countdowns.
    UpdatedEvent.Raise(oldState, State, Timer, hadAward != HasAward);
}

void MinerData::Work(float seconds)
{
    const int duration = GetOfferConfig().DaysDuration;
    Timer -= seconds;
    // A long gap can end several days. With 86400 seconds a day and 1000 left, 90000 seconds take
    // Timer to -89000; two turns bring it to 83800 and add two days, but still only one award.
    while (Timer <= 0)
    {
        HasAward = true;
        Timer += DataBase::MetagameConfig().MinerConfig.SecondsPerDay;
        if (++Day > duration)
            break;
    }
    // The period ends when Day passes the duration, not when it reaches it: with 3 days, Day 3 is
    // still worked and Day 4 ends it.
    if (Day <= duration)
        return;

    if (MinerIndex == MinerConfig::OfferCount - 1)
    {
        StartUsual();
        return;
    }
    // The index moves first, because StartSale reads the sale time of the offer it points to.
    ++MinerIndex;
    StartSale();
}
}
