/*
 * Changes and reads the player's currencies, energy, food, level, reputation and paid perks in the
 * live record that Data() returns. A change is stored first and announced by an event afterwards,
 * so a listener that reads the record finds the new value. Rewards enter through GiveGameResource,
 * which hands each kind to its own method, and enough experience leads to a level-up, which in
 * turn adds energy. Two timers are counted down by the seconds passed in, while the loss of
 * reputation is worked out from the global clock. Data() throws when there is no profile, so one
 * must be loaded first.
 */
#include "Scripts/Data/Profile/Profile.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Numbers.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"

#include <cmath>
#include <utility>

namespace Lanternfold
{
namespace
{
constexpr float MaxReputation = 100;
constexpr float SadBelow = 25;
constexpr float JoyAbove = 75;

void ChangeBalance(int& balance, int amount, Profile::BalanceEvent& changed, const std::string& contentType,
                   const std::string& contentID)
{
    const int old = std::exchange(balance, AddSaturated(balance, amount));
    changed.Raise(old, balance, contentType, contentID);
}

// A larger bar arrives full; a smaller one keeps what it holds.
void AnnounceEnergyCap(bool enlarged, const std::string& reason)
{
    // The flag behind the new bar must be stored before this call, as EnergyMax() is read here.
    // Energy may already exceed the bar: with 120 of 100 the gain is 0, not -20. A gain of 0 still
    // raises EnergyChangedEvent.
    Profile::ChangeEnergy(enlarged ? std::max(0, Profile::Data().EnergyMax() - Profile::Energy()) : 0, reason);
    Profile::SubscriptionEnergyEvent.Raise(enlarged);
    CustomAnalytics::Log(reason, "Enabled", ToText(enlarged));
}
}

void Profile::ChangeCoins(int amount, const std::string& contentType, const std::string& contentID)
{
    if (amount == 0)
        return;
    ChangeBalance(Data().Coins, amount, CoinsChangedEvent, contentType, contentID);
    // Only spending counts towards the achievement, and as a positive number: a change of -50
    // gives 50.
    if (amount < 0)
        AchievementsData().Give(AchievementType::SpendCoins, -amount);
}

void Profile::ChangeDiamonds(int amount, const std::string& contentType, const std::string& contentID)
{
    if (amount != 0)
        ChangeBalance(Data().Diamonds, amount, DiamondsChangedEvent, contentType, contentID);
}

void Profile::ChangeBadges(int amount, const std::string& contentType, const std::string& contentID)
{
    if (amount == 0)
        return;
    ChangeBalance(Data().Badges, amount, BadgesChangedEvent, contentType, contentID);
    UnlockEpisode(true);
}

// Energy may rise above EnergyMax() here, which rewards and level-ups rely on; EnergyIncrement is
// the one that stops at the bar. Costs are dropped without an event while a cake is in use or the
// recovery time is 0.
void Profile::ChangeEnergy(int amount, const std::string& contentType)
{
    if (amount < 0 && (OneEnergyRecoveryTime() == 0 || IsUsingCake()))
        return;
    const int old = std::exchange(Data().Energy, AddSaturated(Energy(), amount));
    AchievementsData().GiveSecret(AchievementType::SecretEnergy, Energy());
    EnergyChangedEvent.Raise(old, Energy(), contentType);
}

// Returns what was really added. With a bar of 100, adding 10 to 95 gives 5, and a player already
// at 120 keeps the surplus and gets 0.
int Profile::EnergyIncrement(int amount, const std::string& contentType)
{
    const int old = Energy();
    const int raised = std::min(Data().EnergyMax(), AddSaturated(old, amount));
    if (old >= Data().EnergyMax() || raised == old)
        return 0;
    Data().Energy = raised;
    EnergyChangedEvent.Raise(old, raised, contentType);
    return raised - old;
}

int Profile::GetCost(int amount)
{
    if (!IsVip())
        return amount;
    // EnergySave is a percentage: at 20 the share is 0.8, so a cost of 10 becomes 8.
    const float share = 1 - DataBase::MetagameConfig().VipConfig.EnergySave * 0.01f;
    return RoundToInt(share * static_cast<float>(amount));
}

int Profile::EnergyPerGame()
{
    return GetCost(DataBase::MetagameConfig().EnergyPerGame);
}

int Profile::EnergyPerCompletedGame()
{
    return GetCost(DataBase::MetagameConfig().EnergyPerCompletedGame);
}

int Profile::EnergyDailyChallenge()
{
    return GetCost(DataBase::MetagameConfig().DailyChallengeConfig.EnergyCost);
}

void Profile::SetSubscriptionEnergy(bool enabled)
{
    // Without this check, enabling the subscription twice would fill the bar twice.
    if (Data().EnergySubscription == enabled)
        return;
    Log::Info("EnerySubscription: {0}", ToText(enabled));
    Data().EnergySubscription = enabled;
    AnnounceEnergyCap(enabled, CustomAnalytics::Subscription);
}

void Profile::SetExtendedEnergyBar(bool enabled)
{
    if (Data().ExtendedEnergyBar == enabled)
        return;
    Data().ExtendedEnergyBar = enabled;
    CustomizationData().UpdateDecreaseTime();
    AnnounceEnergyCap(enabled, CustomAnalytics::ExtendedEnergyBar);
}

void Profile::UpdateCakeTimer(float seconds)
{
    if (!IsUsingCake())
        return;
    Data().CakeTimer = std::max(Data().CakeTimer - seconds, 0.0f);
    // The first check has passed, so the cake was still active before the subtraction. Failing now
    // means that it ended in this very call, which keeps the event from being repeated later.
    if (!IsUsingCake())
        CakeEndedEvent.Raise();
}

// Points at the entry inside the live record, so writing through it changes the player's stock.
// Null, after a log line, for an unknown ID.
StringIntPair* Profile::FoodGet(std::string_view foodID)
{
    return LoggedIfNull(FindByID(Data().Food, foodID), "Food not found <{0}>", foodID);
}

void Profile::FoodAdd(std::string_view foodID, int amount)
{
    StringIntPair* food = FoodGet(foodID);
    if (!food)
    {
        Log::Info("Food not found <{0}>", foodID);
        return;
    }
    food->Value = AddSaturated(food->Value, amount);
    FoodChangedEvent.Raise(*food);
}

// Takes the new total, not a difference; GiveGameResource adds the reward to the old count first.
void Profile::SetHints(int value)
{
    HintsChangedEvent.Raise(std::exchange(Data().Hints, value), value);
}

void Profile::SetTickets(int value)
{
    TicketsChangedEvent.Raise(std::exchange(Data().Tickets, value), value);
}

void Profile::SetExperience(int value)
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    if (value < 1 || Level() >= config.MaxPlayerLevel())
        return;

    const int old = std::exchange(Data().Experience, value);
    // PlayerExperience holds what each level needs, with level 1 at index 0. If level 3 needs 500,
    // a value of 620 leads to level 4 with 120 left over. One call raises the level by one at
    // most.
    if (const int needed = config.PlayerExperience.at(Level() - 1); value >= needed)
    {
        Data().Experience -= needed;
        SetLevel(Level() + 1);
        // No further level can be earned, so the remainder is dropped.
        if (Level() == config.MaxPlayerLevel())
            Data().Experience = 0;
        // The first level-up counts double, so that the achievement's amount equals the level.
        AchievementsData().Give(AchievementType::ReachPlayerLevel, Level() == 2 ? 2 : 1);
    }
    ExperienceChangedEvent.Raise(old, Experience());
}

void Profile::SetLevel(int value)
{
    if (value <= Level())
        return;
    Data().Level = value;
    const int energy = Data().EnergyMax();
    // A whole bar is added on top of what the player holds: 40 of 100 becomes 140.
    ChangeEnergy(energy, CustomAnalytics::LevelUp);
    LevelChangedEvent.Raise(value, energy);
}

void Profile::GiveGameResource(GameResourceName name, int amount, const std::string& contentType)
{
    // The cast keeps the number, so both enums must agree on the values from Coin to Ticket.
    if (name >= GameResourceName::Coin && name <= GameResourceName::Ticket)
        GiveGameResource(static_cast<GameResourceType>(name), amount, contentType, "");
    else if (name != GameResourceName::None)
        Log::Error("Can not give resource <{0}>", static_cast<int>(name));
}

void Profile::GiveGameResource(GameResourceType type, int amount, const std::string& contentType,
                               const std::string& contentID)
{
    switch (type)
    {
    case GameResourceType::Coin:
        return ChangeCoins(amount, contentType, contentID);
    case GameResourceType::Diamond:
        return ChangeDiamonds(amount, contentType, contentID);
    case GameResourceType::Energy:
        return ChangeEnergy(amount, contentType);
    case GameResourceType::Hint:
        return SetHints(AddSaturated(Hints(), amount));
    case GameResourceType::Coffee:
        return FoodAdd(MetagameConfig::FoodCoffee, amount);
    case GameResourceType::Donut:
        return FoodAdd(MetagameConfig::FoodDonut, amount);
    case GameResourceType::Burger:
        return FoodAdd(MetagameConfig::FoodBurger, amount);
    case GameResourceType::Badge:
        return ChangeBadges(amount, contentType, contentID);
    case GameResourceType::Ticket:
        return SetTickets(AddSaturated(Tickets(), amount));
    case GameResourceType::Reputation:
        return SetReputation(Reputation() + static_cast<float>(amount));
    default:
        Log::Error("Can not give resource <{0}>", EnumName(type));
    }
}

void Profile::SetReputation(float value)
{
    value = std::clamp(value, 0.0f, MaxReputation);
    // The value is compared after clamping, so a gain at 100 or a loss at 0 raises no event.
    if (std::exchange(Data().Reputation, value) != value)
        ReputationChangedEvent.Raise(value);
}

void Profile::IncreaseReputation()
{
    SetReputation(Reputation() + DataBase::MetagameConfig().ReputationConfig.SuccessQuestPercent);
}

int Profile::GetReputationIndex()
{
    // Both borders belong to the middle: 25 and 75 give 1, 24.9 gives 0 and 75.1 gives 2.
    if (Reputation() < SadBelow)
        return 0;
    return Reputation() <= JoyAbove ? 1 : 2;
}

void Profile::UpdateReputation()
{
    const ReputationConfig& config = DataBase::MetagameConfig().ReputationConfig;
    const double elapsed = Globals::GetGlobalTime() - Data().ReputationLastDescreaseTime;
    if (elapsed <= config.IdleTime)
        return;
    const double periods = std::floor(elapsed / config.IdleTime);
    // Only whole periods are charged, and the rest carries over. With an IdleTime of 100 and 250
    // elapsed, two periods are charged, the stored time moves by 200 and 50 still count next time.
    Data().ReputationLastDescreaseTime += periods * config.IdleTime;
    SetReputation(Reputation() - static_cast<float>(periods) * config.IdlePercent);
}

void Profile::TakeVipCase()
{
    Data().TimeToVipCase = DataBase::MetagameConfig().VipConfig.GenerateNextTime;
}

void Profile::UpdateVipCase(float seconds)
{
    // The countdown stands still without VIP. Once it reaches 0 it stays there, without events,
    // until TakeVipCase starts it again.
    if (!IsVip() || Data().TimeToVipCase <= 0)
        return;
    Data().TimeToVipCase = std::max(Data().TimeToVipCase - seconds, 0.0f);
    VipCaseUpdatedEvent.Raise();
}

void Profile::SetSubscriptionVip(bool enabled)
{
    if (Data().VipSubscription == enabled)
        return;
    Log::Info("VipSubscription: {0}", ToText(enabled));
    Data().VipSubscription = enabled;
    CustomAnalytics::Log(CustomAnalytics::SubscriptionVip, "Enabled", ToText(enabled));
}

bool Profile::IsInterstitialEnabled()
{
    const InterstitialConfig& config = DataBase::MetagameConfig().InterstitialConfig;
    // Any one of these purchases or perks is enough to turn the ads off.
    const bool hasPaid = SaleData().MadeAnyPurchase || IsVip() || Data().EnergySubscription || Data().ExtendedEnergyBar;
    return config.Enabled && !hasPaid && Level() >= config.MinPlayerLevel;
}

void Profile::UpdatePaidTotal(double paid, const std::string& currency)
{
    Data().PaidTotal += paid;
    Data().Currency = currency;
}
}
