// The look of the game, a case file on a desk at night: its colours, its type and its surfaces. Windows are dark, so
// their text is light; paper takes the Ink styles.
#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Data/Profile/GameResource.h"
#include "Scripts/UI/Localization/StringName.h"

namespace Lanternfold::Kit
{
namespace Colors
{
inline constexpr Color Night = Color::Hex(0x071619);
inline constexpr Color Teal = Color::Hex(0x1c4a52);
inline constexpr Color Cream = Color::Hex(0xfbf1d9);
inline constexpr Color Mist = Color::Hex(0xa9c9cb);
inline constexpr Color Brass = Color::Hex(0xf3cf7a);
inline constexpr Color Lamp = Color::Hex(0xffc66b);
inline constexpr Color Ink = Color::Hex(0x33261a);
inline constexpr Color FadedInk = Color::Hex(0x6b5436);
inline constexpr Color Red = Color::Hex(0xb8322a);
inline constexpr Color Green = Color::Hex(0x6cc04a);
inline constexpr Color Blue = Color::Hex(0x3fb0d8);
inline constexpr Color Amber = Color::Hex(0xf0a030);
inline constexpr Color Shade = Color::Hex(0x020a0c, 0.72f);
}

struct Type
{
    const char* Font;
    float Size;
    Color Tint;
    bool Shadow = false;
    float Outline = 0;
};

// On dark surfaces.
inline constexpr Type Display{"Title", 56, Colors::Brass, true, 2};
inline constexpr Type Title{"Title", 36, Colors::Cream, true};
inline constexpr Type Heading{"Title", 28, Colors::Brass, true};
inline constexpr Type Body{"Body", 25, Colors::Cream, true};
inline constexpr Type Small{"Body", 20, Colors::Mist};
// Reads on anything, pictures too.
inline constexpr Type Outlined{"Bold", 25, Color::White, true, 1.5f};
// On paper.
inline constexpr Type InkTitle{"Title", 36, Colors::Ink};
inline constexpr Type InkHeading{"Title", 28, Colors::Ink};
inline constexpr Type Ink{"Serif", 25, Colors::Ink};
inline constexpr Type InkSmall{"Body", 20, Colors::FadedInk};
inline constexpr Type Handwritten{"Hand", 26, Color::Hex(0x23345c)};
inline constexpr Type Typed{"Typewriter", 23, Colors::Ink};

// A picture of Content/Art/Kit with its nine-slice border. It converts to a Sprite.
struct Art
{
    const char* Name;
    Insets Border;

    operator Sprite() const { return Sprite(std::string("Art/Kit/") + Name, Border); }
};

// Surfaces that stretch to any size. Those that cast a shadow keep 8 units of their rectangle for it on every side.
namespace Skin
{
inline constexpr Art Plate{"plate", 28}; // dark, with a brass rim: HUD boxes, speech boxes
inline constexpr Art Pill{"pill", 31};   // the same with round ends, 64 high
inline constexpr Art Inset{"inset", 20}; // a well in a dark window
inline constexpr Art Slot{"slot", 28};   // a raised tile in a dark window
inline constexpr Art SlotSelected{"slot_selected", 28};
inline constexpr Art Tooltip{"tooltip", 26};
inline constexpr Art Paper{"paper", 20};
inline constexpr Art InsetPaper{"inset_paper", 20}; // a well in paper
inline constexpr Art Card{"card", 28};
inline constexpr Art CardGold{"card_gold", 28};
inline constexpr Art Note{"note", 20};
inline constexpr Art Photo{"photo", 20};
inline constexpr Art Frame{"frame", 24};        // hollow brass, to lay over a picture inset by 14
inline constexpr Art Bar{"bar", {8, 0, 8, 30}}; // along the top edge; its lowest 16 units are shadow
// White, for tinting.
inline constexpr Art Rounded{"rounded", 14};
inline constexpr Art Halo{"halo", 44}; // a soft glow or shadow, 18 units beyond what it surrounds
inline constexpr Art Stamp{"stamp", 22};
inline constexpr Art Spotlight{"spotlight", 14}; // for CustomImage
}

// Pictures of a fixed shape.
namespace Decor
{
inline constexpr Art Pin{"pin"}, Tape{"tape"}, PaperClip{"clip"}, Divider{"divider"}, Shield{"shield"}, Dot{"badge"};
inline constexpr Art PortraitGold{"portrait_gold"}, PortraitSilver{"portrait_silver"}, Spinner{"spinner"};
// White, for tinting. Fade is clear at the top and solid at the bottom.
inline constexpr Art Glow{"glow"}, Rays{"rays"}, Sparkle{"sparkle"}, Circle{"circle"}, Ring{"ring"}, Fade{"fade"},
    Vignette{"vignette"};
}

namespace Backdrops
{
inline constexpr Art Desk{"Backdrops/desk"}, Wall{"Backdrops/wall"}, Cork{"Backdrops/cork"}, City{"Backdrops/city"};
}

// The enamel of a button: green goes on, gold costs something, blue is the other choice, red closes or destroys,
// purple shows a video.
enum class Tone
{
    Green,
    Gold,
    Blue,
    Red,
    Purple,
    Grey
};

// A white sign: alert back cart check clock close down forward gear globe home info left list lock mail map minus music
// pause person play plus question replay right search share skip sound star trash up video.
Sprite Glyph(std::string_view name);
// A coloured icon of Content/Art/Icons.
Sprite Icon(std::string_view name);
Sprite Icon(GameResourceType resource);

// What a label says: a fixed interface string in the player's language, or any text.
struct Words
{
    std::string Text;
    // Names the object, for the driver and the tests.
    std::string Name;

    Words() = default;
    Words(StringName name);
    Words(std::string text) : Text(std::move(text)) {}
    Words(const char* text) : Text(text) {}
};
}
