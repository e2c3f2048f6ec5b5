/*
 * Keeps one table of how each resource looks and answers colour and tag queries from it. All
 * queries go through LookOf, which falls back to a default look, so an unlisted resource still
 * gets a colour. The overloads for names cast to the type and follow the same path.
 */
#include "Scripts/UI/UIOptions.h"

#include "Engine/Core/Log.h"

namespace Lanternfold::UIOptions
{
namespace
{
struct ResourceLook
{
    GameResourceType Type;
    Color Face = Color::White;
    Color Shadow = Color::Black;
    // Null means no icon, which is what GetTag tests; a row that sets Tag must set BigTag too,
    // since only Tag is checked.
    const char* Tag = nullptr;
    const char* BigTag = nullptr;
};

// Ticket repeats the default colours because it is here for its tags. Reputation is the reverse:
// it has colours but no tags, so GetTag warns and returns an empty string for it.
constexpr ResourceLook Looks[] = {
    {GameResourceType::Coin, ColorCoin, ColorCoinShadow, CoinTag, CoinTagBig},
    {GameResourceType::Diamond, ColorDiamond, ColorDiamondShadow, GemTag, GemTagBig},
    {GameResourceType::Energy, ColorEnergy, ColorEnergyShadow, EnergyTag, EnergyTagBig},
    {GameResourceType::Hint, ColorHint, ColorHintShadow, HintTag, HintTagBig},
    {GameResourceType::Coffee, ColorCoffee, ColorCoffeeShadow, CoffeeTag, CoffeeTagBig},
    {GameResourceType::Donut, ColorDonut, ColorDonutShadow, DonutTag, DonutTagBig},
    {GameResourceType::Burger, ColorBurger, ColorBurgerShadow, BurgerTag, BurgerTagBig},
    {GameResourceType::Badge, ColorBadge, ColorBadgeShadow, BadgeTag, BadgeTagBig},
    {GameResourceType::Ticket, Color::White, Color::Black, TicketTag, TicketTagBig},
    {GameResourceType::Reputation, ColorReputation, ColorReputationShadow},
};

ResourceLook LookOf(GameResourceType type)
{
    const auto found = std::ranges::find(Looks, type, &ResourceLook::Type);
    // The fallback sets only the type, so the colours stay white and black and both tags null.
    return found != std::end(Looks) ? *found : ResourceLook{type};
}
}

Color GetColor(GameResourceType type)
{
    return LookOf(type).Face;
}

Color GetColorShadow(GameResourceType type)
{
    return LookOf(type).Shadow;
}

// Every GameResourceName has the value of the GameResourceType of the same name.
Color GetColor(GameResourceName name)
{
    return GetColor(GameResourceType(name));
}

Color GetColorShadow(GameResourceName name)
{
    return GetColorShadow(GameResourceType(name));
}

std::string GetTag(GameResourceType type, bool big)
{
    if (const ResourceLook look = LookOf(type); look.Tag)
        return big ? look.BigTag : look.Tag;
    Log::Warning("Not found tag for <{0}>", type);
    return {};
}
}
