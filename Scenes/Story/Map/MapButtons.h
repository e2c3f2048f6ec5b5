// The looks that the map's buttons share, and the places where the features put theirs.
#pragma once

#include "Scenes/Kit/Kit.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Map/MapMarker.h"

namespace Lanternfold
{
struct MapSlots
{
    Ref<EpisodeMapDialog> Map;
    // Columns of offers down the two sides, with room for four each.
    Node Left;
    Node Right;
    // The row in the lower left corner, and the one for the story's next step.
    Node Bottom;
    Node Story;
    // Below the middle of the top bar, 300 by 64.
    Node Reputation;
    // Points on the city for a marker's tip.
    Node DailyChallenge;
    Node Event;
    // In front of all buttons, as large as the screen.
    Node Tooltips;
};

// A picture of Content/Art/Map.
Sprite MapArt(std::string_view name);
// A caption of the map's own table.
Kit::Words MapWords(const char* id);

// The width of the columns down the sides of the map and in its menu.
inline constexpr float SideColumnWidth = 120;

// An Icon() on a brass medal, with a Caption() below it for a name or a timer. In a side column the caption may take
// the column's whole width, which the longer names need.
Kit::Piece<Button> MapButton(Node parent, Sprite icon, Kit::Words words = {}, float captionWidth = 112);
// The same, large and lit, for the story's next step.
Kit::Piece<Button> StoryButton(Node parent, Sprite icon, Kit::Words words = {});
// A pin with an Icon() in its head and a Caption() below its tip, which is at the parent's centre.
Kit::Piece<Button> MarkerPin(Node parent, Sprite icon);
Ref<SimpleAnimationComponent> MarkerEntrance(Node pin);

template <class T>
Kit::Piece<T> Marker(Node parent, Sprite icon)
{
    const auto marker = MarkerPin(parent, std::move(icon)).With<T>();
    marker->Anim = MarkerEntrance(marker);
    return marker;
}
}
