// One bundle of a timed sale: its contents, its bonus, and its price beside the usual one.
#pragma once

#include "Scripts/Shop/Sale/UISaleItemPanel.h"

namespace Lanternfold
{
struct SaleConfig;

class UISalePage : public Component
{
public:
    Ref<Label> Title;
    Ref<Label> Motto;
    Ref<Label> Discount;
    Ref<Label> OriginalPrice;
    Ref<Label> Price;
    Node BonusPanel;
    Ref<Label> BonusCount;
    Node BonusHint;
    // Named by their foods' ids.
    std::vector<Node> BonusFoods;
    Ref<UISaleItemPanel> CoinPanel;
    Ref<UISaleItemPanel> GemPanel;
    Ref<UISaleItemPanel> BurgerPanel;
    Ref<UISaleItemPanel> HintPanel;
    std::string InAppID;

    void Setup(const SaleConfig& config);
};
}
