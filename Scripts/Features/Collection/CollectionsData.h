// The trading cards the player owns. They come out of lootboxes, and never twice.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Serialization/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Lanternfold
{
struct CollectionsData
{
    int NotificationCount = 0; // cards added since the album was last opened
    int Page = 0;
    std::vector<std::string> Cards;
    bool FirstShow = false;
    Event<const std::string&> CardAddedEvent;

    void Reset();

    // A random card that the player lacks; none once the album is full.
    std::optional<std::string> CanGiveCollectionCard() const;
    void AddCard(const std::string& id);
};
BOOST_DESCRIBE_STRUCT(CollectionsData, (), (NotificationCount, Page, Cards, FirstShow))
}
