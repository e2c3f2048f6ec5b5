// The picture of one room: a stack of layers, grouped like the room's spots, that show it dirty, broken, mended and
// with each of its objects. The picture workshop writes it as XML.
#pragma once

#include "Engine/Scene/Object.h"
#include "Scripts/Features/Customization/CustomizationConfig.h"

#include <filesystem>
#include <optional>

namespace Lanternfold
{
struct CustomizationContent
{
    // When a layer is seen: "On" until its spot is fixed, "Off" and Default from then on, Object while it is the chosen
    // one, Shared while any is chosen and Initial while none is.
    enum class LayerType
    {
        None,
        CleanOn,
        CleanOff,
        RepairOn,
        RepairOff,
        Default,
        Object,
        Shared,
        Initial
    };
    BOOST_DESCRIBE_NESTED_ENUM(LayerType, None, CleanOn, CleanOff, RepairOn, RepairOff, Default, Object, Shared,
                               Initial)

    enum class MaterialType
    {
        Standard,
        Solid,
        Add,
        Multiply
    };
    BOOST_DESCRIBE_NESTED_ENUM(MaterialType, Standard, Solid, Add, Multiply)

    enum class GroupType
    {
        Element,
        Item
    };
    BOOST_DESCRIBE_NESTED_ENUM(GroupType, Element, Item)

    struct Layer
    {
        CustomizationContent::LayerType LayerType{};
        // Its picture, in the room's folder.
        std::string Name;
        // Its centre, from the room's.
        float X = 0;
        float Y = 0;
        float Width = 0;
        float Height = 0;
        int ID = 0;
        CustomizationContent::MaterialType MaterialType{};
        Node GO;

        bool IsRepair() const { return LayerType == LayerType::RepairOn || LayerType == LayerType::RepairOff; }
        bool IsDamage() const { return LayerType == LayerType::CleanOn || LayerType == LayerType::RepairOn; }

        BOOST_DESCRIBE_CLASS(Layer, (), (LayerType, Name, X, Y, Width, Height, ID, MaterialType), (), ())
    };

    struct Group
    {
        CustomizationContent::GroupType GroupType{};
        // The spot's GroupID. A group that is no spot, such as the bare room, is always seen.
        int ID = 0;
        std::vector<Layer> Layers;

        // All but TryGetLayer log what they do not find.
        const Layer* GetLayer(LayerType layerType) const;
        const Layer* GetLayer(int objectID) const;
        const Layer* TryGetLayer(LayerType layerType) const;
        const Layer* GetCleanRepairLayer() const;

        BOOST_DESCRIBE_CLASS(Group, (), (GroupType, ID, Layers), (), ())
    };

    CustomizationName Name = CustomizationName::KateOffice;
    int Width = 0;
    int Height = 0;
    // In drawing order.
    std::vector<Group> Groups;
    Node GO;

    const Group* GetGroup(int id) const;

    // The file is at twice the canvas's scale; the layers come back in canvas units.
    static std::optional<CustomizationContent> Load(const std::filesystem::path& fileName);
    // An empty file to start a hand-made room from.
    static void SaveTemplate(const std::filesystem::path& folder);
};
BOOST_DESCRIBE_STRUCT(CustomizationContent, (), (Name, Width, Height, Groups))
}
