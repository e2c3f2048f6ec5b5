// A location's picture as its location.json describes it: groups of layers in drawing order. Positions are world
// units, and X and Y are always a lower left corner. Docs/Locations.md has the details.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Image.h"
#include "Engine/Serialization/Fields.h"

#include <optional>
#include <vector>

namespace Lanternfold
{
// A plain tree of values: the picture holds groups, and a group holds its layers and perhaps a hit
// mask. The Boost.Describe lists name the fields and enumerators for reflection, so a new one
// stays invisible to it until it is added to its list too.
struct PhotoshopHog
{
    static constexpr int MaxItemDifficulty = 5;

    enum class GroupType
    {
        Element,
        Item
    };
    BOOST_DESCRIBE_NESTED_ENUM(GroupType, Element, Item)

    enum class LayerType
    {
        Image,
        Cover,
        Shadow,
        Mask,
        // Kept out of the described list: it is the number of kinds above it, 4, and not a kind of
        // its own.
        Count
    };
    BOOST_DESCRIBE_NESTED_ENUM(LayerType, Image, Cover, Shadow, Mask)

    enum class CollisionType
    {
        None,
        Pixel,
        Box
    };
    BOOST_DESCRIBE_NESTED_ENUM(CollisionType, None, Pixel, Box)

    enum class MaterialType
    {
        Standard,
        Solid,
        Add,
        Multiply
    };
    BOOST_DESCRIBE_NESTED_ENUM(MaterialType, Standard, Solid, Add, Multiply)

    struct Layer
    {
        // The type needs its full name because the field has the same name and hides it inside the
        // struct.
        PhotoshopHog::LayerType LayerType = PhotoshopHog::LayerType::Image;
        std::string Name;
        float X = 0;
        float Y = 0;
        float Width = 0;
        float Height = 0;
        PhotoshopHog::MaterialType MaterialType = PhotoshopHog::MaterialType::Standard;
        PhotoshopHog::CollisionType CollisionType = PhotoshopHog::CollisionType::None;

        // A layer at X 10 with a width of 30 spans 10 to 40.
        Rect Area() const { return {{X, Y}, {X + Width, Y + Height}}; }
    };

    struct HitMask
    {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        std::vector<int> Runs; // clear and set in turn, from the bottom row up
        float TapX = 0;
        float TapY = 0;

        Rect Area() const { return {Vec2(X, Y), Vec2(X + Width, Y + Height)}; }
    };

    struct Group
    {
        PhotoshopHog::GroupType GroupType = PhotoshopHog::GroupType::Element;
        std::string Name;
        std::string ID;
        std::vector<Layer> Layers;
        int Difficulty = 0;
        int Variant = 0;
        // Empty when the group has no mask, which is not the same as a mask of zero size.
        std::optional<HitMask> Hit;
    };

    std::string Name;
    int Width = 0;
    int Height = 0;
    bool Pairs = false;
    std::vector<Group> Groups;
};
// The empty parentheses say that there is no base class. The lists stand outside the struct, where
// the nested types are complete.
BOOST_DESCRIBE_STRUCT(PhotoshopHog::Layer, (), (LayerType, Name, X, Y, Width, Height, MaterialType, CollisionType))
BOOST_DESCRIBE_STRUCT(PhotoshopHog::HitMask, (), (X, Y, Width, Height, Runs, TapX, TapY))
BOOST_DESCRIBE_STRUCT(PhotoshopHog::Group, (), (GroupType, Name, ID, Layers, Difficulty, Variant, Hit))
BOOST_DESCRIBE_STRUCT(PhotoshopHog, (), (Name, Width, Height, Pairs, Groups))
}
