/*
 * Lets the features add their buttons to the map, each in its slot. BuildMapFeatures expects the
 * slots to be filled already. The buttons of a row stand in the order of creation, so research and
 * office follow those that the map has put there before the call.
 */
#include "Scenes/Story/Map/MapFeatures.h"

#include "Scenes/Features/Reputation.h"
#include "Scenes/Features/Rooms.h"
#include "Scenes/Shop/Daily.h"
#include "Scenes/Shop/Offers.h"
#include "Scenes/Story/Map/MapButtons.h"
#include "Scenes/Story/Story.h"
#include "Scripts/Features/Customization/UIOfficeButton.h"
#include "Scripts/Story/Research/UIResearchButton.h"

namespace Lanternfold
{
void BuildMapFeatures(const MapSlots& slots)
{
    const auto map = slots.Map;

    map->ResearchButton = BuildResearchButton(slots.Story);

    map->OfficeButton = BuildOfficeButton(slots.Bottom);

    BuildReputation(slots);

    BuildOfferButtons(slots);

    BuildDailyButtons(slots);
}
}
