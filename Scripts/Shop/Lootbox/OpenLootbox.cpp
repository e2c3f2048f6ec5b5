#include "Scripts/Shop/Lootbox/OpenLootbox.h"

#include "Engine/Core/Random.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
OpenLootbox::OpenLootbox(const LootboxConfig& config) : _Contents(config.GetInstance())
{
    DrawCollectible();

    using enum LootboxElement;
    const std::pair<LootboxElement, bool> held[] = {{Diamonds, _Contents.Diamonds > 0},
                                                    {Coins, _Contents.Coins > 0},
                                                    {Hints, _Contents.Hits > 0},
                                                    {Energy, _Contents.Energy > 0},
                                                    {Food, !_Contents.Foods.empty()},
                                                    {CollectionCard, _CollectionCardID.has_value()},
                                                    {CustomizationCard, _RoomObject.has_value()}};
    for (const auto& [element, isHeld] : held)
        if (isHeld)
            _Pending.insert(element);
}

void OpenLootbox::DrawCollectible()
{
    const std::vector<CustomizationPair> objects = Profile::CustomizationData().GetAvailablePremiumItems();
    if (_Contents.CollectionCard || objects.empty())
        _CollectionCardID = Profile::CollectionsData().CanGiveCollectionCard();
    if (!_CollectionCardID && !objects.empty())
        _RoomObject = objects[Random::Range(0, CountOf(objects))];
}

bool OpenLootbox::Take(LootboxElement element)
{
    if (_Pending.erase(element) == 0)
        return false;
    Grant(element);
    return true;
}

void OpenLootbox::TakeAll()
{
    while (!_Pending.empty())
        Take(*_Pending.begin());
}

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
