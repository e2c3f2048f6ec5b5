// Where the player is in the miner's chain. Each offer is on sale for a while, then at its usual price, and once bought
// works for some days; the last one repeats. One daily award waits at most.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Serialization/Fields.h"

namespace Lanternfold
{
struct MinerOfferConfig;
struct ProductConfig;

enum class MinerState
{
    NotShown,
    Sale,
    Usual,
    Work
};
BOOST_DESCRIBE_ENUM(MinerState, NotShown, Sale, Usual, Work)

struct MinerData
{
    MinerState State = MinerState::NotShown;
    int MinerIndex = 0;
    bool HasAward = false;
    float Timer = 0;                                         // left of the sale, or of the working day
    int Day = 0;                                             // days passed since the purchase
    Event<MinerState, MinerState, float, bool> UpdatedEvent; // old state, new state, timer, whether HasAward changed

    const MinerOfferConfig& GetOfferConfig() const;
    // The product on offer; null while there is none.
    const ProductConfig* GetProductConfig() const;
    bool IsLastDay() const;

    void StartSale();
    void StartUsual();
    void StartWork();
    // Grants the paid-for offer: its coins now, and its working period.
    void Buy();
    void Update(float seconds);

private:
    void Work(float seconds);
};
BOOST_DESCRIBE_STRUCT(MinerData, (), (State, MinerIndex, HasAward, Timer, Day))
}
