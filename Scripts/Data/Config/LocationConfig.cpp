/*
 * Answers questions about a location from its picture's description, which is read on first use
 * and then kept. GetVariant relies on Setup to supply at least one variant.
 */
#include "Scripts/Data/Config/LocationConfig.h"

#include "Engine/Serialization/Serializer.h"
#include "Scripts/App/Containers/Lookup.h"

namespace Lanternfold
{
const LocationVariantConfig& LocationConfig::GetVariant(int index) const
{
    const auto& variants = LocationVariants();
    if (!IsIndexOf(variants, index))
        Log::Warning("Location <{0}> has no variant {1}", ID, index);
    // With three variants, 5 gives the last and -1 the first.
    return variants[std::clamp(index, 0, CountOf(variants) - 1)];
}

std::optional<LocationConfig> LocationConfig::FromText(std::string_view id)
{
    if (id.empty())
        return std::nullopt;
    LocationConfig location;
    location.ID = id;
    return location;
}

const LocationStorySetup& LocationConfig::Setup() const
{
    if (!_Setup)
    {
        const std::string file = "Locations/" + ID + "/location.json";
        // A failed load is kept as an empty setup, so the file is not tried again. ID must be set
        // before this runs, since a later change would not reload.
        _Setup = LoadJsonResource<LocationStorySetup>(file, UnknownFields::Ignore).value_or(LocationStorySetup());
        // Without this default entry the clamp in GetVariant would have no valid range.
        if (_Setup->LocationVariants.empty())
            _Setup->LocationVariants.emplace_back();
    }
    return *_Setup;
}
}
