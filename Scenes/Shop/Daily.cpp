/*
 * Builds the daily buttons of the lobby map and supplies art helpers for the daily windows.
 * BuildDailyButtons puts the wheel and the gift in the right column and the challenge and event
 * markers in slots of their own. Each builder stores its button in the map dialog, so slots.Map
 * has to be set before the call.
 */
#include "Scenes/Shop/Daily.h"

#include "Scenes/Story/Map/MapButtons.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Shop/DailyChallenge/UIDailyChallengeButton.h"
#include "Scripts/Shop/DailyGift/UIDailyGiftButton.h"
#include "Scripts/Shop/Events/UIEventButton.h"
#include "Scripts/Shop/Wheel/UIDailyRewardButton.h"

namespace Lanternfold
{
namespace
{
// For a button in the map's right column.
Node SideArrow(Node button)
{
    // The holder has no size and is turned by 90 degrees, so the arrow inside, which nods up and
    // down on its own axes, points and moves sideways here.
    const auto holder = Kit::Box(button, "Hint").Size(0).At(Anchor::Left, {-12, 9}).Tilt(90);
    HintArrow(holder).At(Anchor::Center);
    return holder;
}

void BuildWheelButton(const MapSlots& slots)
{
    const auto button = MapButton(slots.Right, DailyArt("wheel_silver"), MapWords("Wheel")).With<UIDailyRewardButton>();
    // The wheel's click goes to the map dialog, while the other three buttons handle their own.
    slots.Map->DailyRewardButton = button.OnClick(slots.Map, &EpisodeMapDialog::OnDailyReward);
    button->Silver = button.Icon()->Owner();
    button->Gold = Kit::Picture(button->Silver->Parent(), DailyArt("wheel_gold"), 72).At(Anchor::Center, {0, 1});
    // Silver takes Gold's size, so the two wheels cover the same area and can stand in for each
    // other.
    button->Silver->SetSize(button->Gold->Size());
    button->Arrow = SideArrow(button);
}

void BuildGiftButton(const MapSlots& slots)
{
    const auto button =
        MapButton(slots.Right, Kit::Icon("gift"), {}, SideColumnWidth).Named("Gift").With<UIDailyGiftButton>();
    slots.Map->DailyGiftButton = button.OnClick(button, &UIDailyGiftButton::OnClick);
    // The button is made without words, and its empty caption serves as the timer. Ready is a
    // separate text.
    button->Timer = button.Caption();
    button->Ready = Kit::Text(button, StringName::DailyRewardGet, Kit::Outlined).FontSize(20).Dock(Anchor::Bottom, 26);
    button->Arrow = SideArrow(button);
}

void BuildChallengeMarker(const MapSlots& slots)
{
    const auto marker = Marker<UIDailyChallengeButton>(slots.DailyChallenge, MapArt("challenge")).Named("Challenge");
    slots.Map->DailyChallengeButton = marker.OnClick(marker, &UIDailyChallengeButton::OnClick);
    slots.Map->DailyChallengeButtonCenterRT = marker.Icon()->Owner();
    marker.Caption()->SetText(MapWords("Challenge").Text);
}

void BuildEventMarker(const MapSlots& slots)
{
    // The marker starts without art because its pictures depend on the event: Icons and Markers
    // hold one entry for each.
    const auto marker = Marker<UIEventButton>(slots.Event, {}).Named("Event");
    slots.Map->EventButton = marker.OnClick(marker, &UIEventButton::OnClick);
    marker->Caption = marker.Caption();
    marker->Icon = marker.Icon();
    marker->Marker = marker.Part("Pin");
    marker->Icons = EventArt("icon");
    marker->Markers = EventArt("marker");
    marker->Arrow = HintArrow(marker).At(Anchor::Top, {0, 62});
}
}

void BuildDailyButtons(const MapSlots& slots)
{
    BuildWheelButton(slots);
    BuildGiftButton(slots);
    BuildChallengeMarker(slots);
    BuildEventMarker(slots);
}

Sprite DailyArt(std::string_view name)
{
    return "Art/Daily/" + std::string(name);
}

std::vector<Sprite> EventArt(std::string_view name)
{
    std::vector<Sprite> pictures;
    // The list's own size is the counter. Folders count from 1, so entry 0 is
    // "Art/Daily/Event_1/icon" for the name "icon"; with no events in the config the list is
    // empty.
    while (pictures.size() < DataBase::MetagameConfig().EventConfigs.size())
        pictures.push_back(DailyArt(Format("Event_{0}/{1}", pictures.size() + 1, name)));
    return pictures;
}

std::vector<Sprite> ResourceIcons()
{
    std::vector<Sprite> icons;
    // An icon's index equals its enum value, which holds while the values run from 0 to Count
    // without gaps.
    for (int type = 0; type < int(GameResourceType::Count); ++type)
        icons.push_back(Kit::Icon(GameResourceType(type)));
    return icons;
}

Kit::Piece<Image> HintArrow(Node parent)
{
    const auto arrow = Kit::Picture(parent, DailyArt("arrow"), 56).Named("Arrow");
    Kit::Bob(arrow, {0, 12}, 0.8f);
    return arrow;
}
}
