// The art of one kind of lootbox: its opening, and the elements that come out of it to be tapped.
#pragma once

#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"
#include "Scripts/Shop/Lootbox/OpenLootbox.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

#include <map>

namespace Lanternfold
{
class LootboxLayout : public Component
{
public:
    struct Element
    {
        Node Object;
        // Plays as the element is taken.
        Ref<SimpleAnimationComponent> Anim;
        // The cards have none.
        Ref<Label> Amount;
    };

    // The lootbox's name.
    std::string ID;
    Ref<SimpleAnimationComponent> Anim;
    std::map<LootboxElement, Element> Elements;
    Ref<Image> CollectionCardPicture;
    Ref<Label> CollectionCardTitle;
    Ref<Label> CollectionCardDescription;
    Ref<Image> CustomizationCardPicture;
    Ref<Label> CustomizationCardTitle;

    // Shows what the box holds, ready to be taken, and nothing else.
    void Setup(const OpenLootbox& box);

private:
    void SetupCollectionCard(const std::string& cardID);
    void SetupCustomizationCard(const CustomizationPair& pair);
};
}
