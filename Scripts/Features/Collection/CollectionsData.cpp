/*
 * Keeps the list of owned cards, picks candidates for new ones and announces additions. Picking
 * changes nothing: the card is owned only after its id goes through AddCard.
 */
#include "Scripts/Features/Collection/CollectionsData.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Data/Config/DataBase.h"

namespace Lanternfold
{
void CollectionsData::Reset()
{
    *this = CollectionsData();
}

std::optional<std::string> CollectionsData::CanGiveCollectionCard() const
{
    // With cards A, B and C in the album and B owned, the draw is between A and C.
    std::vector<std::string> missing;
    for (const CollectionConfig& card : DataBase::MetagameConfig().CollectionConfigs)
        if (!Contains(Cards, card.CardID))
            missing.push_back(card.CardID);
    if (missing.empty())
        return std::nullopt;
    return missing[Random::Range(0, CountOf(missing))];
}

void CollectionsData::AddCard(const std::string& id)
{
    if (id.empty())
        return;
    if (Contains(Cards, id))
    {
        Log::Error("Card already given <{0}>", id);
        return;
    }
    // The count and the list are updated before the event, so listeners see the new card.
    // Appending keeps the newest card last, where the album looks for it.
    ++NotificationCount;
    Cards.push_back(id);
    CardAddedEvent.Raise(id);
}
}
