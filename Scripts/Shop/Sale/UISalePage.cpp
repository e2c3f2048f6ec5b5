/*
 * Fills one page of the sale window from its config, including the prices, a single bonus and the
 * item lines, which hide at a count of 0.
 */
#include "Scripts/Shop/Sale/UISalePage.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
std::string PriceOf(const ProductConfig& product)
{
    // Unlike GetPrice, this keeps the decimals and puts the sign last: 5 becomes "5.00 $".
    return product.LocalizedPrice.empty() ? product.GetPriceDigits() + " $" : product.LocalizedPrice;
}
}

void UISalePage::Setup(const SaleConfig& config)
{
    InAppID = config.ID;
    Title->SetText(Localization::Get(config.Title));
    Motto->SetText(Localization::Get(config.Motto));
    Discount->SetText(config.DiscountMsg);
    const ProductConfig* full = DataBase::MetagameConfig().GetProductConfig(config.FullPriceProductID);
    OriginalPrice->SetText(full ? "<s>" + PriceOf(*full) : "");
    Price->SetText(PriceOf(config));

    // Hints win the one bonus place: 3 bonus hints and 2 of a food show "3X" with the hint, and no
    // food.
    const bool bonusHints = config.BonusHintCount > 0;
    BonusPanel->SetActive(bonusHints || config.BonusFoodCount > 0);
    BonusCount->SetText(ToText(bonusHints ? config.BonusHintCount : config.BonusFoodCount) + "X");
    BonusHint->SetActive(bonusHints);
    for (const Node& food : BonusFoods)
        food->SetActive(!bonusHints && food->Name == config.BonusFoodID);

    CoinPanel->Setup(config.CoinCount);
    GemPanel->Setup(config.DiamondCount);
    // This line stands for one food, so a bundle with another passes 0 and hides it.
    BurgerPanel->Setup(BurgerPanel->ID == config.FoodID ? config.FoodCount : 0);
    HintPanel->Setup(config.HintCount);
}
}
