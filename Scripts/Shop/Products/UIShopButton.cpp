/*
 * Fills a shop button from its ProductID and reports a tap through BuyEvent, at once or, for a
 * lootbox, after the preview has been answered. A button whose product is not found hides itself.
 */
#include "Scripts/Shop/Products/UIShopButton.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Shop/Lootbox/LootboxAboutDialog.h"

namespace Lanternfold
{
void UIShopButton::Show()
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    const ProductConfig* product = config.GetProductConfig(ProductID);
    Owner()->SetActive(product != nullptr);
    if (!product)
        return;

    Cost->SetText(product->GetPrice());
    if (Count)
        Count->SetText(product->GetCompoundString());
    if (Title)
    {
        Title->SetText(product->Title);
        Title->Owner()->Parent()->SetActive(!product->Title.empty());
    }
    if (OriginalCost)
    {
        const ProductConfig* full = config.FindProductConfig(product->FullPriceProductID);
        // Emptied when there is no full price, so that a slot given a new offer does not keep the
        // old one's.
        OriginalCost->SetText(full ? "<s>" + full->GetPrice() : "");
    }
}

void UIShopButton::OnClick()
{
    if (!Lootbox)
        return BuyEvent(this);
    LootboxAboutDialog::Instance->BuyEvent = {this, &UIShopButton::BuyHandler};
    LootboxAboutDialog::Instance->Show(ProductID);
}

void UIShopButton::BuyHandler(bool buy)
{
    // The preview is shared by the lootbox buttons, so this one lets go of it whatever the answer
    // was.
    LootboxAboutDialog::Instance->BuyEvent = nullptr;
    if (buy)
        BuyEvent(this);
}
}
