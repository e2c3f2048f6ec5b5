/*
 * Builds the two views of an event: a full-screen map and the window for joining. BuildEventMap
 * creates the dialog hidden, gives it one look per map picture, then passes it through BuildPath,
 * BuildAction and BuildVillain, each of which fills in its own part of the dialog's fields. The
 * path is laid out from Stops alone, so legs, medals and both ends stay in agreement.
 * BuildEventEntry is independent of the map and fills an EventTaskDialog.
 */
#include "Scenes/Shop/Daily.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Shop/Events/EventMapDialog.h"
#include "Scripts/Shop/Events/EventTaskDialog.h"
#include "Scripts/Shop/Events/UIEventLocation.h"

namespace Lanternfold
{
namespace
{
// The start, the four steps and the end. The maps' pictures are drawn around the same points.
const Vec2 Stops[] = {{-430, -190}, {-300, 30}, {-90, -150}, {80, 60}, {290, -150}, {420, 80}};
// Taken off both ends of a leg so that the dashes stop at the medals. A step is 96 wide, so its
// edge is 48 from the centre and a dash reaches 2 units under it.
constexpr float StopRadius = 46;

// Lays a dashed line between two stops, centred on their midpoint and turned to their direction.
// From {-430, -190} to {-300, 30} the distance is about 255.5, so the line is about 163.5 long,
// centred at {-365, -80}. Stops closer than 92 would give a negative width.
Ref<MaskableImage> Leg(Node map, Vec2 from, Vec2 to)
{
    const auto line = Kit::Picture(map, DailyArt("dash")).Named("Leg").At(Anchor::Center, (from + to) / 2.0f);
    line.Size(glm::distance(from, to) - 2 * StopRadius, 14).Tilt(SignedAngle({1, 0}, to - from));
    line->Fit = ImageFit::Stretch;
    const auto leg = line.With<MaskableImage>();
    leg->RT = line;
    leg->MaskImage = Kit::Panel(line, DailyArt("dash")).Tint(Kit::Colors::Lamp);
    // The lamp-coloured copy over the plain dashes starts empty, and raising its fill lights the
    // leg.
    leg->MaskImage->FillAmount = 0;
    return leg;
}

// Both medals fill the same box, the plain one added after the gold one, so hiding Gray is what
// uncovers the gold.
Ref<UIEventLocation> Step(Node map, Vec2 position)
{
    const auto step = Kit::Box(map, "Step").Size(96).At(Anchor::Center, position).With<UIEventLocation>();
    Kit::Panel(step, DailyArt("medal_gold"));
    step->Gray = Kit::Panel(step, DailyArt("medal_plain"));
    step->Number = Kit::Text(step, "", Kit::Outlined).FontSize(38).Fill();
    const auto prize = Kit::Panel(step, Kit::Skin::Pill).At(Anchor::Bottom, {0, -52}).Size(88, 64);
    step->Award = Kit::Text(prize, "", Kit::Outlined).FontSize(30).Fill(4);
    step->Check = Kit::Picture(prize, DailyArt("tick"), 48).At(Anchor::Right, {16, -6});
    return step;
}

void BuildPath(Ref<EventMapDialog> dialog, Node map)
{
    // Six stops make five legs and four steps. Lines[k] leads to Locations[k], and the last line
    // leads to EndRT.
    for (std::size_t i = 1; i < std::size(Stops); ++i)
        dialog->Lines.push_back(Leg(map, Stops[i - 1], Stops[i]));
    // Where the walk begins: a medal of the steps' kind, won from the outset.
    dialog->StartRT = Kit::Picture(map, DailyArt("medal_gold"), 84).Named("Start").At(Anchor::Center, Stops[0]);
    Kit::Picture(dialog->StartRT, Kit::Icon("star"), 46).At(Anchor::Center);
    for (std::size_t i = 1; i + 1 < std::size(Stops); ++i)
        dialog->Locations.push_back(Step(map, Stops[i]));
    dialog->EndRT = Kit::Box(map, "End").Size(100).At(Anchor::Center, Stops[std::size(Stops) - 1]);
    Kit::Rays(dialog->EndRT, 240);
    Kit::Picture(dialog->EndRT, Kit::Icon("lootbox_gold"), 104).At(Anchor::Center);
    // Added after the path so that the portrait lies over it. It has no picture yet; the paths for
    // that are in Looks.
    dialog->Hero = Kit::Portrait(map, {}, 92).Named("Hero").At(Anchor::Center);
    Kit::Bob(dialog->Hero->Owner(), {0, 5});
}

void BuildAction(Ref<EventMapDialog> dialog, Node map)
{
    const auto panel = Kit::Box(map, "Action").Dock(Anchor::Bottom, 110);
    const auto button = Kit::PrimaryButton(panel).Named("Go").Size(340, 88).FontSize(32).At(Anchor::Center, {0, 0});
    button.OnClick(dialog, &EventMapDialog::OnButton);
    dialog->Caption = button.Caption();
    dialog->Timer = Kit::Text(panel, "", Kit::Outlined).FontSize(27).Size(320, 72).At(Anchor::Center, {340, 0});
    // The box has no size and only carries the tilt, which the arrow inside it inherits.
    dialog->Arrow = Kit::Box(button, "Hint").Size(0).At(Anchor::Left, {-30, 0}).Tilt(90);
    HintArrow(dialog->Arrow).At(Anchor::Center);
    // Moves the panel down by 130 in 0.3 seconds. It is 110 high, so it ends 20 beyond the bottom
    // edge.
    dialog->TopPanelAnim = Kit::Animate(panel, Clip().Animate(panel, Property::OffsetY, {{0, 0}, {0.3f, -130}}));
}

void BuildVillain(Ref<EventMapDialog> dialog, Node parent)
{
    const auto scene = Kit::Box(parent, "Showdown");
    dialog->BadGuy = scene;
    Kit::Panel(scene, Kit::Colors::Shade.WithAlpha(0.45f));
    Kit::Glow(scene, 900);
    Kit::Rays(scene, 900);
    const auto villain = Kit::Picture(scene).Named("Villain").Size(420, 600).At(Anchor::Bottom);
    dialog->BadGuyIcon = villain.OnClick(dialog, &EventMapDialog::OnBadGuy);
    HintArrow(scene).Size(84).At(Anchor::Top, {0, -80});
}
}

void BuildEventMap(Node parent)
{
    auto [dialog, body] = Kit::FullScreen<EventMapDialog>(parent, {.Hidden = true});
    dialog->Back = body.Back;
    dialog->AwardTemplate = Kit::Award;
    for (const Sprite& back : EventArt("map"))
    {
        // The count of looks so far is the index of the event: the first picture takes
        // EventConfigs[0], the second EventConfigs[1]. The config therefore needs at least as many
        // events as there are map pictures, in the same order.
        const EventConfig& event = DataBase::MetagameConfig().EventConfigs[dialog->Looks.size()];
        dialog->Looks.push_back({.Back = back,
                                 .Hero = Format("Art/Characters/{0}/photo", event.TaskConfig.CharacterID),
                                 .BadGuy = Format("Art/Characters/{0}/body", event.MostWantedID)});
    }
    dialog->Map = Kit::Box(body.Frame, "Map");
    BuildPath(dialog, dialog->Map);
    BuildAction(dialog, dialog->Map);
    BuildVillain(dialog, body.Frame);
    // The showdown's shade was added after the close button and would otherwise cover it.
    body.Close->Owner()->BringToFront();
}

void BuildEventEntry(Node parent)
{
    auto [dialog, body] =
        Kit::Window<EventTaskDialog>(parent, {.Size = {740, 580}, .Title = StringName::Task, .Position = {0, -50}});
    dialog->Set = Kit::Framed(body, {}, {620, 270}).At(Anchor::Top, {0, -16});
    dialog->Sets = EventArt("set");
    // The picture ends 286 from the top, 16 of offset and 270 of height, so the text starts 18
    // below it.
    dialog->Description = Kit::Text(body).Fill({16, 304, 16, 82});
    const auto buy = Kit::PriceButton(body).Named("Join").Width(320).At(Anchor::Bottom);
    dialog->BuyCaption = buy.OnClick(dialog, &EventTaskDialog::OnBuy).Caption();
}
}
