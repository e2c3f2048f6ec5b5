// One product in the shop, with its price and contents. A lootbox is previewed before it is bought.
#pragma once

#include "Scripts/UI/Widgets/AutoscaleText.h"

namespace Lanternfold
{
class UIShopButton : public Component
{
public:
    std::string ProductID;
    bool Lootbox = false;
    Ref<AutoscaleText> Cost;
    // Each of these three may be absent. The title hides, with the tag it is written on, when the product has none.
    Ref<Label> Count;
    Ref<Label> Title;
    Ref<Label> OriginalCost;
    Callback<Ref<UIShopButton>> BuyEvent;

    void Show();
    void OnClick();

private:
    void BuyHandler(bool buy);
};
}
