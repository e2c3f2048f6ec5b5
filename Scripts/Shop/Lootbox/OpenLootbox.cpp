/*
 * Rolls a lootbox once, in the constructor, and pays it out an element at a time. Of the state set
 * there only _Pending changes later: Take removes an element from it and then has Grant credit the
 * profile, and TakeAll repeats that until nothing is left. The rolled amounts stay as they were,
 * so AmountOf answers the same after an element has been taken.
 */
#include "Scripts/Shop/Lootbox/OpenLootbox.h"

#include "Engine/Core/Random.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
OpenLootbox::OpenLootbox(const LootboxConfig& config) : _Contents(config.GetInstance())
{
    // This has to come before the loop, as AmountOf counts the collectible by what is drawn here.
    // The other way round a card or room object would never become pending.
    DrawCollectible();

    using enum LootboxElement;
    // Empty elements stay out: a roll of 50 coins and two foods, with no collectible drawn, leaves
    // only Coins and Food pending.
    for (const LootboxElement element : {Diamonds, Coins, Hints, Energy, Food, CollectionCard, CustomizationCard})
        if (AmountOf(element) > 0)
            _Pending.insert(element);
}

int OpenLootbox::AmountOf(LootboxElement element) const
{
    switch (element)
    {
    case LootboxElement::Diamonds:
        return _Contents.Diamonds;
    case LootboxElement::Coins:
        return _Contents.Coins;
    case LootboxElement::Hints:
        return _Contents.Hits;
    case LootboxElement::Energy:
        return _Contents.Energy;
    case LootboxElement::Food:
        return CountOf(_Contents.Foods);
    case LootboxElement::CollectionCard:
        return _CollectionCardID ? 1 : 0;
    case LootboxElement::CustomizationCard:
        return _RoomObject ? 1 : 0;
    }
    return 0;
}

void OpenLootbox::DrawCollectible()
{
    const std::vector<CustomizationPair> objects = Profile::CustomizationData().GetAvailablePremiumItems();
    // If no card can be given, the optional stays empty and the next test falls back on a room
    // object.
    if (_Contents.CollectionCard || objects.empty())
        _CollectionCardID = Profile::CollectionsData().CanGiveCollectionCard();
    if (!_CollectionCardID && !objects.empty())
        _RoomObject = objects[Random::Range(0, CountOf(objects))];
}

bool OpenLootbox::Take(LootboxElement element)
{
    // Erasing comes first and doubles as the check, so a second tap on the same element grants
    // nothing.
    if (_Pending.erase(element) == 0)
        return false;
    Grant(element);
    return true;
}

void OpenLootbox::TakeAll()
{
    // The set is sorted by enumerator, so diamonds go first. Each turn erases one element, which
    // ends the loop.
    while (!_Pending.empty())
        Take(*_Pending.begin());
}

// Makes no check of its own. The two optionals are dereferenced on the strength of _Pending, which
// holds their elements only when they were drawn.
void OpenLootbox::Grant(LootboxElement element) const
{
    switch (element)
    {
    case LootboxElement::Diamonds:
        return Profile::ChangeDiamonds(_Contents.Diamonds, CustomAnalytics::Lootbox, _Contents.ID);
    case LootboxElement::Coins:
        return Profile::ChangeCoins(_Contents.Coins, CustomAnalytics::Lootbox, _Contents.ID);
    case LootboxElement::Hints:
        return Profile::SetHints(Profile::Hints() + _Contents.Hits);
    case LootboxElement::Energy:
        return Profile::ChangeEnergy(_Contents.Energy, _Contents.ID);
    case LootboxElement::Food:
        // One of each entry, so a food listed twice is added twice.
        for (const std::string& food : _Contents.Foods)
            Profile::FoodAdd(food, 1);
        return;
    case LootboxElement::CollectionCard:
        Profile::AchievementsData().Give(AchievementType::OpenCollectionCard, 1);
        Profile::CollectionsData().AddCard(*_CollectionCardID);
        return CustomAnalytics::Log(CustomAnalytics::TradingCardCollected, CustomAnalytics::TradingCard,
                                    *_CollectionCardID);
    case LootboxElement::CustomizationCard:
        return Profile::CustomizationData().UnlockPremiumItem(*_RoomObject);
    }
}
}
