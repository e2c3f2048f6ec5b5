/*
 * Turns a product's data into the texts and lookups that screens need, with the store's own price
 * put before the configured one.
 */
#include "Scripts/Shop/Products/ProductConfig.h"

#include "Engine/Core/Strings.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
std::string ProductConfig::GetPrice() const
{
    // Without a store price, 4.99 becomes "$4.99" and 5 becomes "$5", since its ".00" is cut.
    return LocalizedPrice.empty() ? ReplaceAll("$" + GetPriceDigits(), ".00", "") : LocalizedPrice;
}

std::string ProductConfig::GetPriceDigits() const
{
    return ToFixedText(Price, 2);
}

const GameResourceTypeConfig* ProductConfig::GetResource(GameResourceType name) const
{
    // The result points into Resources, so it lasts only as long as that list stays unchanged.
    const auto found = std::ranges::find(Resources, name, &GameResourceTypeConfig::Name);
    return found == Resources.end() ? nullptr : &*found;
}

std::string ProductConfig::GetCompoundString() const
{
    std::vector<std::string> lines;
    for (const GameResourceTypeConfig& entry : Resources)
    {
        // Lines keep the order of Resources, and other kinds of resource are left out.
        if (entry.Name == GameResourceType::Coin)
            lines.push_back(UIOptions::CoinTag + ToText(entry.TotalCount()));
        else if (entry.Name == GameResourceType::Diamond)
            lines.push_back(UIOptions::GemTag + ToText(entry.TotalCount()));
        else if (entry.Name == GameResourceType::Hint)
            lines.push_back(UIOptions::HintTag + ToText(entry.TotalCount()));
    }
    return Join(lines, "\n");
}
}
