// The shop: a row of products that begins with the current offers. A one-time offer is gone for good once bought.
#pragma once

#include "Scripts/Shop/Products/PurchaseFlow.h"
#include "Scripts/UI/TopBar/BasePanel.h"

namespace Lanternfold
{
class ScrollView;
class UIShopButton;

class ShopPanel : public Singleton<ShopPanel, BasePanel>
{
public:
    static constexpr std::size_t OfferSlots = 3;

    Node ContainerRT;
    // The offer slots come first.
    std::vector<Ref<UIShopButton>> Buttons;
    Ref<ScrollView> Scroll;
    Ref<Label> AdsFreeDescription;

    void Show() override;
    void Hide() override;
    void CloseDialog() override;

    // For the screens that open the shop over themselves.
    void MakeCenterAligned();
    // To the lootboxes.
    void ScrollToEnd();
    bool HasOnTopWindows() const;

private:
    void UpdateOffers();
    void BuyHandler(Ref<UIShopButton> button);
    void Give();
    void SpawnAwards(const ProductConfig& product, Vec2 position);

    PurchaseFlow _Purchase{{.Trace = "ShopPanel", .JustBought = true}};
    Ref<UIShopButton> _Button;
};
}
