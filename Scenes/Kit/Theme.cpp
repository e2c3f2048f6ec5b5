/*
 * Turns short picture names into sprites under Content's kit and icon folders, and fixed interface
 * strings into a label's words and object name.
 */
#include "Scenes/Kit/Theme.h"

#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold::Kit
{
Sprite Glyph(std::string_view name)
{
    return Format("Art/Kit/Glyphs/{0}", name);
}

Sprite Icon(std::string_view name)
{
    return Format("Art/Icons/{0}", name);
}

Sprite Icon(GameResourceType resource)
{
    // By GameResourceType.
    static constexpr std::array Names{"coin",   "diamond", "energy", "hint",         "coffee", "donut",
                                      "burger", "badge",   "ticket", "lootbox_gold", "vip",    "mood_green"};
    // The cast makes a negative value huge, so it too falls through to the empty Sprite.
    return std::size_t(resource) < Names.size() ? Icon(Names[std::size_t(resource)]) : Sprite();
}

Words::Words(StringName name) : Text(Localization::Get(name)), Name(StringNameIDs[std::size_t(name)]) {}
}
