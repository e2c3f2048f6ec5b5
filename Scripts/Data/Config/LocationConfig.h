// A place the player can search. The variants name the picture's items, so they are kept with the picture; that file is
// large, and is read the first time they are asked for.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Lanternfold
{
// One state of a location's picture, which the story can choose.
struct LocationVariantConfig
{
    int ElementVariant = 0;                   // the decoration shown besides that of variant 0
    std::vector<std::string> NonInteractable; // shown, never asked for
    std::vector<std::string> Obligatory;      // always asked for
    std::vector<std::string> Invisible;
};
BOOST_DESCRIBE_STRUCT(LocationVariantConfig, (), (ElementVariant, NonInteractable, Obligatory, Invisible))

// The part of a picture's description that the story needs.
struct LocationStorySetup
{
    bool ScenarioFlashlight = false;
    std::vector<LocationVariantConfig> LocationVariants;
};
BOOST_DESCRIBE_STRUCT(LocationStorySetup, (), (ScenarioFlashlight, LocationVariants))

class LocationConfig
{
public:
    std::string ID;

    std::string Preview() const { return "Locations/" + ID + "/preview"; }
    bool ScenarioFlashlight() const { return Setup().ScenarioFlashlight; }
    const std::vector<LocationVariantConfig>& LocationVariants() const { return Setup().LocationVariants; }
    // The nearest variant there is, since the index comes from the save.
    const LocationVariantConfig& GetVariant(int index) const;

    // In the content a location is just its id.
    std::string ToText() const { return ID; }
    static std::optional<LocationConfig> FromText(std::string_view id);

private:
    const LocationStorySetup& Setup() const;

    mutable std::optional<LocationStorySetup> _Setup;
};
}
