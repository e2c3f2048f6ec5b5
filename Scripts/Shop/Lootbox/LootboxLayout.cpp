/*
 * Makes a layout match an open box, switching its elements on or off and filling the cards the box
 * holds.
 */
#include "Scripts/Shop/Lootbox/LootboxLayout.h"

#include "Engine/Core/Log.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void LootboxLayout::Setup(const OpenLootbox& box)
{
    for (const auto& [kind, element] : Elements)
    {
        element.Object->SetActive(box.Pending().contains(kind));
        // Taking an element turns its input off and plays its animation, so both are set back for
        // the next opening.
        element.Object->TakesInput = true;
        element.Anim->JumpToStart();
        if (element.Amount)
            element.Amount->SetText(ToText(box.AmountOf(kind)));
    }
    if (box.CollectionCardID())
        SetupCollectionCard(*box.CollectionCardID());
    if (box.RoomObject())
        SetupCustomizationCard(*box.RoomObject());
}

void LootboxLayout::SetupCollectionCard(const std::string& cardID)
{
    const std::string path = "Art/Cards/" + cardID;
    // Without a picture the whole card keeps its former look, texts included, but its element can
    // still be taken.
    if (!Sprite::Exists(path))
        return Log::Error("Sprite not found <{0}>", cardID);
    CollectionCardPicture->Picture = path;
    CollectionCardTitle->SetText(Localization::GetCollectionTitle(cardID));
    CollectionCardDescription->SetText(Localization::GetCollectionDesc(cardID));
}

void LootboxLayout::SetupCustomizationCard(const CustomizationPair& pair)
{
    // The pair Sofa and 2 gives Art/Customization/Sofa/icons/2.
    const std::string path = Format("Art/Customization/{0}/icons/{1}", pair.Name, pair.ItemID);
    if (!Sprite::Exists(path))
        return Log::Error("Sprite not found <{0}>", path);
    CustomizationCardPicture->Picture = path;
    // Room objects share one title, unlike the collection cards, which have their own.
    CustomizationCardTitle->SetText(Localization::Get(StringName::Premium));
}
}
