/*
 * Reads a room's picture from XML and finds single layers in it by group, type or object. Callers
 * go from GetGroup to one of the group's layer lookups. Each lookup returns null when nothing
 * matches, and otherwise a pointer into the content's own vectors, which holds only while those
 * vectors stay unchanged.
 */
#include "Scripts/Features/Customization/CustomizationContent.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/XML.h"

namespace Lanternfold
{
using Layer = CustomizationContent::Layer;

namespace Blank
{
// A room's file before it has any groups. The name is that of the file's root element.
struct CustomizationContent
{
    CustomizationName Name = CustomizationName::KateOffice;
    int Width = 0;
    int Height = 0;
};
BOOST_DESCRIBE_STRUCT(CustomizationContent, (), (Name, Width, Height))
}

const Layer* CustomizationContent::Group::TryGetLayer(LayerType layerType) const
{
    const auto found = std::ranges::find(Layers, layerType, &Layer::LayerType);
    return found == Layers.end() ? nullptr : &*found;
}

const Layer* CustomizationContent::Group::GetLayer(LayerType layerType) const
{
    const Layer* layer = TryGetLayer(layerType);
    if (!layer)
        Log::Error("Layer not found <{0}> in group {1}", layerType, ID);
    return layer;
}

const Layer* CustomizationContent::Group::GetLayer(int objectID) const
{
    // Layers of other types have an ID too, 0 by default, so the type is checked along with the
    // number.
    for (const Layer& layer : Layers)
        if (layer.LayerType == LayerType::Object && layer.ID == objectID)
            return &layer;
    Log::Error("Object not found <{0}> in group {1}", objectID, ID);
    return nullptr;
}

const Layer* CustomizationContent::Group::GetCleanRepairLayer() const
{
    // The first match in layer order wins. The room editor places the spot's button by it and
    // reads from it whether to offer a repair.
    for (const Layer& layer : Layers)
        if (layer.IsRepair() || layer.LayerType == LayerType::CleanOn || layer.LayerType == LayerType::CleanOff)
            return &layer;
    Log::Error("Clean/repair layer not found  in group {0}", ID);
    return nullptr;
}

const CustomizationContent::Group* CustomizationContent::GetGroup(int id) const
{
    if (const auto found = std::ranges::find(Groups, id, &Group::ID); found != Groups.end())
        return &*found;
    Log::Error("Group not found: {0}", id);
    return nullptr;
}

std::optional<CustomizationContent> CustomizationContent::Load(const std::filesystem::path& fileName)
{
    // A failed load passes through as an empty optional. A layer at x 300 and 120 wide comes back
    // at 150 and 60, while the room's own Width and Height stay as read.
    auto content = XML::LoadFromFile<CustomizationContent>(fileName);
    if (content)
        for (Group& group : content->Groups)
            for (Layer& layer : group.Layers)
                for (float* measure : {&layer.X, &layer.Y, &layer.Width, &layer.Height})
                    *measure /= 2;
    return content;
}

void CustomizationContent::SaveTemplate(const std::filesystem::path& folder)
{
    XML::SaveToFile(folder / "CustomizationContentTemplate.xml", Blank::CustomizationContent());
}
}
