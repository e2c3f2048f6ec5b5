/*
 * Turns a location's description into a scene of hidden objects. ResolveLocation finds the file
 * and returns a builder, which loads it and calls BuildLocation. That makes two HogWorlds from the
 * same picture, each with a HogGroup per group of the file and an image per layer. Masks are
 * stored as runs and unpacked into bits on the way.
 */
#include "Scenes/Play/Location.h"

#include "Engine/Core/Resources.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/App/Containers/BitArray.h"
#include "Scripts/Play/Picture/HogGroup.h"
#include "Scripts/Play/Picture/HogScene.h"
#include "Scripts/Play/Picture/HogWorld.h"

namespace Lanternfold
{
namespace
{
BlendMode BlendOf(PhotoshopHog::MaterialType material)
{
    // Indexed by the enum's value, so the order here must follow MaterialType. A value past the
    // end makes at() throw.
    constexpr std::array Modes{BlendMode::Normal, BlendMode::Solid, BlendMode::Add, BlendMode::Multiply};
    return Modes.at(std::size_t(material));
}

BitArrayN Unpack(const PhotoshopHog::HitMask& mask)
{
    BitArrayN bits(mask.Width * mask.Height);
    // Runs take turns, beginning with clear bits: 3, 2, 3 in a mask of 8 sets bits 3 and 4 only.
    // Runs at even places just move start forward, and a run that is too long is cut at the last
    // bit.
    int start = 0;
    for (std::size_t run = 0; run < mask.Runs.size(); start += mask.Runs[run++])
        for (int bit = start; run % 2 && bit < std::min(start + mask.Runs[run], bits.Length()); ++bit)
            bits.Set(bit, true);
    return bits;
}

Ref<HogGroup> BuildGroup(Node parent, const PhotoshopHog::Group& source, const std::string& folder)
{
    const auto group = parent->AddChild(source.Name)->Add<HogGroup>();
    group->Init(source.GroupType, source.Difficulty, source.Variant, source.ID);
    for (const PhotoshopHog::Layer& layer : source.Layers)
    {
        const Node object = group->Owner()->AddChild(EnumName(layer.LayerType));
        object->SetSize(layer.Area().Size())->SetPosition(layer.Area().Center());
        object->Add<Image>(Sprite(folder + layer.Name))->Blend = BlendOf(layer.MaterialType);
        group->AddLayer(layer.LayerType, object);

        const auto& hit = source.Hit;
        // A Pixel layer whose group has no mask, or one without area, falls through to the box
        // below and can still be tapped.
        if (layer.CollisionType == PhotoshopHog::CollisionType::Pixel && hit && hit->Width > 0 && hit->Height > 0)
        {
            group->SetHitData(layer.CollisionType, Unpack(*hit), hit->Width, hit->Area());
            group->TapPoint = {hit->TapX, hit->TapY};
        }
        else if (layer.CollisionType != PhotoshopHog::CollisionType::None)
        {
            group->SetHitData(PhotoshopHog::CollisionType::Box, BitArrayN(), 0, layer.Area());
            // Each layer that collides sets the point anew, so the last one in the file decides.
            group->TapPoint = layer.Area().Center();
        }
    }
    return group;
}

Ref<HogWorld> BuildWorld(Node root, std::string name, int layer, const PhotoshopHog& picture)
{
    const std::string folder = "Locations/" + picture.Name + "/";
    const auto world = root->AddChild(std::move(name))->Add<HogWorld>();
    world->Owner()->Layer = layer;
    world->Pairs = picture.Pairs;
    world->BackSprite = folder + "whole";
    for (const PhotoshopHog::Group& group : picture.Groups)
        world->Groups.push_back(BuildGroup(world->Owner(), group, folder));
    return world;
}
}

void BuildLocation(Node root, const PhotoshopHog& picture)
{
    const auto scene = root->Add<HogScene>();
    scene->Pairs = picture.Pairs;
    scene->World = BuildWorld(root, "World", HogScene::LayerWorld, picture);
    // The same content once more, on a render layer of its own. It starts switched off, so only
    // World is active at first.
    scene->World2 = BuildWorld(root, "World2", HogScene::LayerWorld2, picture);
    scene->World2->Owner()->SetActive(false);
}

SceneBuilder ResolveLocation(const std::string& name)
{
    const std::string file = "Locations/" + name + "/location.json";
    // No builder for a name without a file.
    if (!Resources::Exists(file))
        return nullptr;
    // Keeps just the path: the file is read when the scene is built. If it cannot be loaded, the
    // root stays empty.
    return [file](Node root) {
        if (const auto picture = LoadJsonResource<PhotoshopHog>(file, UnknownFields::Ignore))
            BuildLocation(root, *picture);
    };
}
}
