#include "Scenes/Story/Map/MapFeatures.h"

#include "Scenes/Features/Reputation.h"
#include "Scenes/Features/Rooms.h"
#include "Scenes/Shop/Offers.h"
#include "Scenes/Story/Map/MapButtons.h"
#include "Scenes/Story/Story.h"
#include "Scripts/Features/Customization/UIOfficeButton.h"
#include "Scripts/Shop/DailyChallenge/UIDailyChallengeButton.h"
#include "Scripts/Shop/DailyGift/UIDailyGiftButton.h"
#include "Scripts/Shop/Events/UIEventButton.h"
#include "Scripts/Shop/Wheel/UIDailyRewardButton.h"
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

    map->DailyRewardButton = MapButton(slots.Right, MapArt("wheel")).With<UIDailyRewardButton>();
    map->DailyGiftButton = MapButton(slots.Right, Kit::Icon("gift")).With<UIDailyGiftButton>();
    map->DailyChallengeButton = Marker<UIDailyChallengeButton>(slots.DailyChallenge, MapArt("challenge"));
    map->DailyChallengeButtonCenterRT = map->DailyChallengeButton->Owner()->Find("Icon");
    map->EventButton = Marker<UIEventButton>(slots.Event, MapArt("event"));
}
}
