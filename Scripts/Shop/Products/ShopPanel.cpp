/*
 * Runs the shop's row of buttons and grants what is bought there. Show hooks the buttons to
 * BuyHandler, which remembers the one tapped and hands its product to PurchaseFlow; Give runs once
 * the store confirms, and Hide unhooks the buttons. The first OfferSlots buttons get their
 * products from the offer list, and the others keep the product they already have.
 */
#include "Scripts/Shop/Products/ShopPanel.h"

#include "Engine/UI/ScrollView.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Lootbox/LootboxAboutDialog.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/Shop/Products/UIShopButton.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
namespace
{
SoundName SoundOf(const ProductConfig& product)
{
    // A product needs exactly one resource to get a sound of its own: coins alone play CoinsBuy,
    // but coins with a hint play AnyBuy.
    const GameResourceType only = product.Resources.size() == 1 ? product.Resources[0].Name : GameResourceType::None;
    return only == GameResourceType::Coin      ? SoundName::CoinsBuy
           : only == GameResourceType::Diamond ? SoundName::DiamondBuy
                                               : SoundName::AnyBuy;
}
}

void ShopPanel::Show()
{
    BasePanel::Show();
    AdsFreeDescription->Owner()->SetActive(Globals::AllowAds && Profile::IsInterstitialEnabled());
    for (std::size_t index = 0; index < Buttons.size(); ++index)
    {
        Buttons[index]->BuyEvent = {this, &ShopPanel::BuyHandler};
        // Offer slots wait for UpdateOffers, which has to set their ProductID before they are
        // shown.
        if (index >= OfferSlots)
            Buttons[index]->Show();
    }
    UpdateOffers();
}

void ShopPanel::Hide()
{
    for (const Ref<UIShopButton>& button : Buttons)
        button->BuyEvent = nullptr;
    BasePanel::Hide();
}

void ShopPanel::CloseDialog()
{
    const Ref<TopDialog> bar = TopDialog::Instance;
    if (HasOnTopWindows() || bar->LootboxPanel->IsVisible())
        return;
    Sound::Play(SoundName::Click);
    // The whole bar hides only if no game is present, no panel came before the shop and
    // OnlyHidePanelOnClose is off. Otherwise the shop panel alone goes.
    if (!OnlyHidePanelOnClose && !GameAPI::Instance && bar->PreviousPanel() == TopDialog::PanelType::None)
        bar->Hide();
    else
        bar->HidePanel(TopDialog::PanelType::Shop);
}

void ShopPanel::MakeCenterAligned()
{
    if (Globals::WideScreen)
        ContainerRT->Position.y = 0;
}

void ShopPanel::ScrollToEnd()
{
    Scroll->SetHorizontalPosition(1);
    Scroll->Velocity = {0, 0};
}

bool ShopPanel::HasOnTopWindows() const
{
    return LootboxAboutDialog::Instance->IsVisible();
}

void ShopPanel::UpdateOffers()
{
    std::size_t slot = 0;
    for (const ShopOfferItemConfig& offer : DataBase::MetagameConfig().ShopOffer.Items)
    {
        // A bought one-time offer takes no slot: if the first of five offers is such a one, the
        // next three fill slots 0 to 2. Slots without an offer are hidden below.
        if (slot == OfferSlots || (offer.OneTimeOffer && Contains(Profile::Data().BoughtShopOffers, offer.ID)))
            continue;
        Buttons[slot]->ProductID = offer.ID;
        Buttons[slot++]->Show();
    }
    while (slot < OfferSlots)
        Buttons[slot++]->Owner()->SetActive(false);
}

void ShopPanel::BuyHandler(Ref<UIShopButton> button)
{
    Sound::Play(SoundName::Click);
    _Button = button;
    _Purchase.Buy(button->ProductID, {this, &ShopPanel::Give});
}

void ShopPanel::Give()
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    const Ref<UIShopButton> button = std::exchange(_Button, nullptr);
    // A copy, so the rest of the grant does not depend on the config keeping this product in
    // place.
    const ProductConfig product = *config.GetProductConfig(button->ProductID);

    Sound::Play(SoundOf(product));
    if (config.ShopOffer.IsOneTimeShopOffer(button->ProductID))
    {
        Profile::Data().BoughtShopOffers.push_back(button->ProductID);
        // Must follow the record above, which it reads to drop the offer. It may put the next
        // offer on this very button, so the bought product has to be looked up before it.
        UpdateOffers();
    }
    GiveGameResources(product);
    SpawnAwards(product, button->Owner()->WorldPosition());
}

void ShopPanel::SpawnAwards(const ProductConfig& product, Vec2 position)
{
    using enum GameResourceType;
    // Three awards appear at +44, 0 and -44 from the button with the smaller step. Entries skipped
    // in the loop leave no gap, because the position moves only after an award.
    const float step = Globals::WideScreen ? 60.06f : 44;
    position.y += step;
    for (const GameResourceTypeConfig& entry : product.Resources)
    {
        if (entry.Name != Hint && entry.Name != Diamond && entry.Name != Coin)
            continue;
        SpawnAward(position)->Setup(entry.Name, entry.TotalCount());
        position.y -= step;
    }
}
}
