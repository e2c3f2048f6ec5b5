/*
 * Builds the map's reputation meter and the tooltip that explains it, and hands both to the map's
 * dialog. The meter and the tooltip show the same three moods over a bar, and a tap on the meter
 * goes to the dialog.
 */
#include "Scenes/Features/Reputation.h"

#include "Scenes/Story/Map/MapButtons.h"
#include "Scripts/Features/Reputation/UIReputationButton.h"
#include "Scripts/Features/Reputation/UIReputationPanel.h"

namespace Lanternfold
{
namespace
{
// From worst to best. The index is the mood's slot in Smiles and Captions, so the order must stay.
constexpr std::array Faces{"mood_red", "mood_yellow", "mood_green"};

Kit::Piece<UIReputationButton> BuildMeter(Node parent)
{
    const auto meter = Kit::Piece(parent->AddChild("Meter")).Size(210, 64).With<UIReputationButton>();
    const auto bar = Kit::Bar(meter).Fill({40, 14, 0, 14});
    meter->Progress = bar.Part("Fill");
    meter->Caption = bar.Caption();
    // The three faces share one spot at the bar's left end, so only one should be visible at a
    // time.
    for (std::size_t mood = 0; mood < Faces.size(); ++mood)
        meter->Smiles[mood] = Kit::Picture(meter, Kit::Icon(Faces[mood]), 60).At(Anchor::Left);
    meter->Anchor = meter.Owner()->AddChild("Tip")->Place(Anchor::Bottom, {0, 0});
    return meter;
}

Ref<UIReputationPanel> BuildTooltip(Node parent)
{
    const auto panel = Kit::Overlay<UIReputationPanel>(parent);
    // Added before the bubble, so it lies behind it and gets the taps that miss the bubble.
    Kit::Box(panel, "Dismiss").OnClick(panel, &UIReputationPanel::OnFullscreen);
    const auto bubble = Kit::Panel(panel, Kit::Skin::Tooltip).Named("Bubble").Size(500, 340).At(Anchor::Top);
    panel->WindowRT = bubble;
    panel->Anim = Kit::Animate(bubble, Kit::Motion::Pop, 0.2f);

    Kit::Text(bubble, StringName::ReputationDescription1).FontSize(22).Dock(Anchor::Top, 84, {28, 18, 28, 0});
    const auto bar = Kit::Bar(bubble, Kit::Colors::Amber).Width(440).At(Anchor::Center, {0, -8});
    panel->Progress = bar.Part("Fill");
    for (std::size_t mood = 0; mood < Faces.size(); ++mood)
    {
        // Each mood stands in the middle of its stretch of the bar: a quarter, a half and a quarter.
        const float x = (float(mood) - 1) * 162;
        // The fill is 440 less 5 at each end, 430 wide. An outer quarter runs from 107.5 to 215,
        // with its middle at about 162, so x is -162, 0 and 162.
        Kit::Picture(bar, Kit::Icon(Faces[mood]), 50).At(Anchor::Center, {x, 44});
        panel->Captions[mood] = Kit::Text(bar, {}, Kit::Heading).Width(150).At(Anchor::Center, {x, -40});
    }
    // The marks between the moods: a quarter of 430 to either side of the middle.
    for (const float x : {-107.5f, 107.5f})
        Kit::Panel(bar, Kit::Colors::Cream).Size(2, 24).At(Anchor::Center, {x, 0});
    Kit::Text(bubble, StringName::ReputationDescription2, Kit::Small).Dock(Anchor::Bottom, 70, {28, 0, 28, 22});
    return panel;
}
}

void BuildReputation(const MapSlots& slots)
{
    slots.Map->ReputationButton = BuildMeter(slots.Reputation).OnClick(slots.Map, &EpisodeMapDialog::OnReputation);
    slots.Map->ReputationPanel = BuildTooltip(slots.Tooltips);
}
}
