/*
 * Builds the headquarters in three parts: the map's office button, the chooser with a tile for
 * each room, and the editor of a single room. The chooser and the editors are registered as scenes
 * and built when loaded. Both draw rooms through BuildPicture, which reads a room's layers from
 * its content file and stores the content, with the nodes it made, in the CustomizationScene. The
 * dialogs then work on those nodes. The editor also supplies the function that makes its action
 * buttons, and its windows start hidden.
 */
#include "Scenes/Features/Rooms.h"

#include "Engine/Core/Resources.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Scenes/Story/Map/MapButtons.h"
#include "Scenes/Story/Tutorial.h"
#include "Scenes/UI/TopBar.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Features/Customization/CustomizationDialog.h"
#include "Scripts/Features/Customization/CustomizationLocationDialog.h"
#include "Scripts/Features/Customization/CustomizationScene.h"
#include "Scripts/Features/Customization/UIOfficeButton.h"

namespace Lanternfold
{
namespace
{
using enum CustomizationName;
constexpr std::array Rooms{KateOffice, AlanOffice, JasonOffice, Garage};
constexpr int ObjectsPerSpot = 3;

Sprite RoomArt(std::string_view name)
{
    return Format("Art/Rooms/{0}", name);
}

// The rooms' pictures

Clip DropIn(Node layer, float length)
{
    // The layer is opaque halfway through, while it is still falling. The height grows with the
    // length: 28 for a clip of 0.7 seconds, 10 for one of 0.25.
    return Clip()
        .Animate(layer, Property::Alpha, {{0, 0}, {length / 2, 1}})
        .Animate(layer, Property::OffsetY, {{0, 40 * length}, {length, 0, Ease::OutBack}});
}

Clip FadeAway(Node layer, float length)
{
    return Clip().Animate(layer, Property::Alpha, {{0, 1}, {length, 0}});
}

Ref<CustomizationScene> BuildScene(Node parent)
{
    const auto scene = Kit::Box(parent, "Rooms").With<CustomizationScene>();
    // Each pair is a length in seconds and the function that makes the clip, because a clip is
    // bound to the layer it moves.
    scene->ShowObjectClip = {0.7f, DropIn};
    scene->HideObjectClip = {0.7f, FadeAway};
    scene->ShowFastObjectClip = {0.25f, DropIn};
    scene->HideFastObjectClip = {0.25f, FadeAway};
    return scene;
}

BlendMode BlendOf(CustomizationContent::MaterialType material)
{
    // The list follows the values of MaterialType. A value beyond it makes at() throw.
    return std::array{BlendMode::Normal, BlendMode::Solid, BlendMode::Add, BlendMode::Multiply}.at(
        std::size_t(material));
}

// The picture covers its parent.
void BuildPicture(Ref<CustomizationScene> scene, CustomizationName room, Node parent)
{
    const std::string folder = CustomizationScene::GetFolder(room);
    // A reference, so that the content and the nodes set below stay in the scene. The slot is the
    // room's enum value, and at() throws if there is none.
    CustomizationContent& content = scene->Contents.at(std::size_t(room));
    // If the file is not found, the plain path is tried. If loading fails, the room gets content
    // with a name but no groups, and the loops below add nothing.
    content = CustomizationContent::Load(Resources::Find(folder + "room", {".xml"}).value_or(folder + "room.xml"))
                  .value_or(CustomizationContent{.Name = room});

    // The parent's size is read once, so it must be set before this call. The content counts at
    // half its Width and Height, and the lower limit of 1 prevents division by zero for empty
    // content. Example: a parent of 400 by 300 and content of 1600 by 800 give ratios of 0.5 and
    // 0.75. The larger one is used, so the picture becomes 600 by 300 and leaves no gap.
    const Vec2 cover = parent->Size() / glm::max(Vec2(content.Width, content.Height) / 2.0f, 1.0f);
    content.GO = parent->AddChild("Picture");
    content.GO->Scale = Vec2(std::max(cover.x, cover.y));
    for (CustomizationContent::Group& group : content.Groups)
        for (CustomizationContent::Layer& layer : group.Layers)
        {
            // Layers are added in the order of the content, so a later one is drawn over an
            // earlier one.
            layer.GO = content.GO->AddChild(layer.Name)
                           ->Place(Anchor::Center, {layer.X, layer.Y}, {layer.Width, layer.Height});
            layer.GO->Add<Image>(Sprite(folder + layer.Name))->Blend = BlendOf(layer.MaterialType);
        }
}

// The chooser

void BuildGauge(Ref<CustomizationDialog> dialog, Node parent)
{
    const auto plate = Kit::Panel(parent, Kit::Skin::Plate).Named("Gauge").Fill();
    Kit::Picture(plate, Kit::Icon("energy"), 60).At(Anchor::Left, {22, 0});
    dialog->TopCaption =
        Kit::Text(plate).Named("Refill").FontSize(23).Size(400, 64).At(Anchor::Left, {88, 1}).Align(Anchor::Left);

    const auto track = Kit::Picture(plate, RoomArt("gauge")).Named("Track").Size(270, 30).At(Anchor::Right, {-170, -4});
    dialog->ArrowRT = Kit::Picture(track, RoomArt("arrow"), 36).At(Anchor::Center, {0, 16});
    // The track is 270 wide, 135 to each side of its middle, so the arrow's centre stops 15 short
    // of either end.
    dialog->ArrowMin = -120;
    dialog->ArrowMax = 120;
    dialog->DecreaseCaption = Kit::Text(plate, {}, Kit::Outlined)
                                  .Named("Bonus")
                                  .Tint(Kit::Colors::Green)
                                  .Size(140, 40)
                                  .At(Anchor::Right, {-24, 0});
}

Ref<UICustomizationLocation> BuildEntry(Ref<CustomizationScene> scene, CustomizationName room, Node parent,
                                        Vec2 position, Vec2 size)
{
    const auto entry = Kit::Box(parent, EnumName(room))
                           .Size(size.x, size.y)
                           .At(Anchor::Center, position)
                           .With<UICustomizationLocation>();
    const auto face = Kit::Box(entry, "Face");
    const auto window = Kit::Box(face, "Preview").Fill(14);
    // The picture is scaled to cover the window and may be larger than it; the mask cuts off the
    // rest.
    window->Masks = true;
    BuildPicture(scene, room, window);
    Kit::Panel(window, Kit::Decor::Fade).Dock(Anchor::Bottom, 84).Tint(Kit::Colors::Night);
    Kit::Panel(face, Kit::Skin::Frame);
    entry->Caption = Kit::Text(face, {}, Kit::Title).FontSize(26).Dock(Anchor::Bottom, 40, {30, 0, 30, 20});

    entry.OnClick(entry, &UICustomizationLocation::OnClick);
    // Without a target the button changes no picture when pressed. The whole face squeezes
    // instead, while the entry keeps its size and goes on taking the tap.
    Kit::ButtonOf(entry)->Target = nullptr;
    Kit::ButtonOf(entry)->Squeezed = face;
    return entry;
}

void BuildChooser(Node root)
{
    const Kit::Stage stage = Kit::BuildStage(root);
    const Ref<CustomizationScene> scene = BuildScene(stage.Screens);
    auto [dialog, body] = Kit::FullScreen<CustomizationDialog>(
        stage.Screens, {.Backdrop = Kit::Backdrops::Wall, .Title = StringName::Headquarters});
    BuildGauge(dialog, Kit::Box(body.Frame, "Energy").Size(960, 92).At(Anchor::Top, {0, -94}));

    const Vec2 size{480, 264};
    for (const CustomizationName room : Rooms)
    {
        // Two columns and two rows, chosen by the room's enum value and not by its index in Rooms.
        // Value 0 gives (-0.5, 0.5), the upper left, centred at (-240, 66); value 3 gives (0.5,
        // -0.5), the lower right, centred at (240, -198). The division by 2 must stay one of
        // integers.
        const Vec2 cell(int(room) % 2 - 0.5f, 0.5f - int(room) / 2);
        dialog->Locations.push_back(BuildEntry(scene, room, body.Frame, cell * size + Vec2(0, -66), size));
    }
    Kit::Text(body.Frame, StringName::OfficeUpgradeDescription).FontSize(23).Size(940, 40).At(Anchor::Bottom, {0, 10});
    BuildRoomChooserTutorial(stage.Tutorial);
}

// The editor

Node BuildArrow(Node parent, float height)
{
    const auto arrow = Kit::Picture(parent, RoomArt("arrow"), 56).Named("Arrow").At(Anchor::Center, {0, height});
    Kit::Bob(arrow, {0, 10}, 0.9f);
    return arrow;
}

Ref<UICustomizationButton> BuildActionButton(Node parent)
{
    // Three nested nodes share the work: the button takes the tap, the body pops in, and the face
    // squeezes. Since the animation and the press act on different nodes, they do not overwrite
    // each other's scale.
    const auto button = Kit::Box(parent, "Action").Size(88).At(Anchor::Center).With<UICustomizationButton>();
    const auto body = Kit::Box(button, "Body");
    button->Face = Kit::Panel(body, MapArt("medal")).Named("Face");
    button->Icon = Kit::Picture(button->Face, {}, 58).At(Anchor::Center, {0, 1});
    // The button picks from these by position, so keep the order.
    button->Sprites = {RoomArt("clean"), RoomArt("repair"), RoomArt("furnish"), Kit::Glyph("replay")};
    button->Arrow = BuildArrow(body, 70);
    button->Premium = Kit::Picture(body, Kit::Icon("gift"), 42).At(Anchor::TopRight, {10, 10});
    button->Anim = Kit::Animate(button, Kit::Entrance(body, Kit::Motion::Pop));

    button.OnClick(button, &UICustomizationButton::OnClick);
    Kit::ButtonOf(button)->Target = button->Face->Get<Image>();
    Kit::ButtonOf(button)->Squeezed = button->Face;
    return button;
}

// A small window, hidden until a button opens it.
template <class T>
Kit::Piece<T> BuildPanel(Node parent, const char* name, Vec2 size)
{
    const auto panel = Kit::Box(parent, name).Size(size.x, size.y).At(Anchor::Center).Hidden().With<T>();
    // The plate catches taps, so that they do not reach the room behind the window.
    Kit::Panel(panel, Kit::Skin::Plate)->RaycastTarget = true;
    panel->Anim = Kit::Animate(panel, Kit::Motion::Pop, 0.25f);
    return panel;
}

Ref<UICleanRepairPanel> BuildCleanRepairPanel(Node parent)
{
    const auto panel = BuildPanel<UICleanRepairPanel>(parent, "CleanRepairPanel", {310, 210});
    // Cleaning first, then repair, the same order in which the action buttons begin.
    panel->Sprites = {RoomArt("clean"), RoomArt("repair")};
    panel->Icon = Kit::Picture(panel, {}, 80).At(Anchor::TopLeft, {30, -24});
    panel->Cost = Kit::Chip(panel, Kit::Icon("coin")).Width(150).At(Anchor::TopLeft, {118, -34}).Caption();
    panel->BuyCaption = Kit::PrimaryButton(panel)
                            .Named("Buy")
                            .At(Anchor::Bottom, {0, 20})
                            .OnClick(panel, &UICleanRepairPanel::OnBuy)
                            .Caption();
    Kit::RoundButton(panel, Kit::Glyph("close"), Kit::Tone::Red, 64)
        .At(Anchor::TopRight, {18, 18})
        .OnClick(panel, &UICleanRepairPanel::Hide);
    return panel;
}

// A small icon with a figure beside it.
Kit::Piece<> BuildFigure(Node parent, const char* icon, float y)
{
    // The box is named after its icon. Callers take the empty text from it through Caption().
    const auto figure = Kit::Box(parent, icon).Size(178, 36).At(Anchor::Left, {118, y});
    Kit::Picture(figure, Kit::Icon(icon), 32).At(Anchor::Left);
    Kit::Text(figure, {}, Kit::Outlined).FontSize(21).Fill({34, 0, 0, 0}).Align(Anchor::Left);
    return figure;
}

Ref<UIObjectPanel> BuildObjectEntry(Node parent, int number)
{
    const auto entry = Kit::Box(parent, Format("Object{0}", number)).Size(440, 116).With<UIObjectPanel>();
    Kit::Panel(entry, Kit::Skin::Slot);
    entry->PremiumPanel = Kit::Glow(entry, 130).At(Anchor::Left, {-2, 0});
    Kit::Picture(entry->PremiumPanel, Kit::Decor::Rays, 110).At(Anchor::Center).Tint(Kit::Colors::Lamp);
    entry->Icon = Kit::Picture(entry, {}, 96).At(Anchor::Left, {15, 1});
    // Belongs to the entry itself, so the energy figure stays visible whether the object is for
    // sale or owned.
    entry->TimerCost = BuildFigure(entry, "energy", 20).Caption();

    // ForSale and Select are two faces of the same entry, to be shown in turn. Within ForSale, the
    // price in coins and the word for a premium object also share one place.
    entry->ItemPanel = Kit::Box(entry, "ForSale");
    const auto cost = BuildFigure(entry->ItemPanel, "coin", -18);
    entry->CostPanel = cost;
    entry->Cost = cost.Caption();
    entry->PremiumText = Kit::Text(entry->ItemPanel, StringName::Premium, Kit::Heading)
                             .FontSize(21)
                             .Size(168, 36)
                             .At(Anchor::Left, {124, -18})
                             .Align(Anchor::Left);
    entry->BuyCaption = Kit::TextButton(entry->ItemPanel, {}, Kit::Tone::Gold)
                            .Named("Buy")
                            .Size(132, 72)
                            .FontSize(22)
                            .At(Anchor::Right, {-10, 0})
                            .OnClick(entry, &UIObjectPanel::OnBuy)
                            .Caption();

    entry->HasItemPanel = Kit::Box(entry, "Select").OnClick(entry, &UIObjectPanel::OnSelect);
    Kit::ButtonOf(entry->HasItemPanel)->Target = nullptr;
    // Ring and tick have the same centre, 76 from the right edge: 50 + 52 / 2 and 42 + 68 / 2.
    // Switching between them makes nothing jump.
    entry->DeselectedItem =
        Kit::Picture(entry->HasItemPanel, Kit::Decor::Ring, 52).At(Anchor::Right, {-50, 0}).Tint(Kit::Colors::Mist);
    entry->SelectedItem = Kit::Picture(entry->HasItemPanel, Kit::Art{"round_green"}, 68).At(Anchor::Right, {-42, 0});
    Kit::Picture(entry->SelectedItem, Kit::Glyph("check"), 36).At(Anchor::Center, {0, 2});
    return entry;
}

Ref<UIObjectsPanel> BuildObjectsPanel(Node parent)
{
    // An entry is 116 high and the column overlaps neighbours by 6, so each takes a step of 110.
    // Three entries cover 336 of the 372, which leaves 18 above and below.
    const auto panel = BuildPanel<UIObjectsPanel>(parent, "ObjectsPanel", {472, ObjectsPerSpot * 110 + 42});
    const auto column = Kit::Column(panel, -6);
    // Numbers in the names start at 1, indexes in Panels at 0.
    for (int number = 1; number <= ObjectsPerSpot; ++number)
        panel->Panels.push_back(BuildObjectEntry(column, number));
    return panel;
}

// Coins are all that the bar shows here, so the room's name takes its middle.
Ref<SimpleAnimationComponent> BuildTopPanel(const Kit::Stage& stage, CustomizationName room)
{
    const Ref<TopDialog> bar = BuildTopBar(stage);
    Kit::Piece<>(bar->GetElement(TopDialog::ElementName::Coins)).At(Anchor::Left, {10, 3});
    const auto title = Kit::Ribbon(stage.TopBar, UICustomizationLocation::GetTitle(room), 500).At(Anchor::Top, {0, -2});
    return Kit::Animate(title, Clip().Animate(title, Property::OffsetY, {{0, 110}, {0.3f, 0, Ease::OutCubic}}));
}

void BuildEditor(Node root, CustomizationName room)
{
    const Kit::Stage stage = Kit::BuildStage(root);
    const Ref<CustomizationScene> scene = BuildScene(stage.Screens);
    // The picture goes straight onto the scene's own node, and the dialog is added afterwards, so
    // the controls lie above the room.
    BuildPicture(scene, room, scene->Owner());
    scene->Sparks = Kit::Burst(scene->Owner(), Kit::Colors::Lamp, 40);

    const auto dialog = Kit::Overlay<CustomizationLocationDialog>(stage.Screens, false);
    dialog->ButtonsRoot = Kit::Box(dialog, "Actions");
    // The function itself is handed over, not a finished button; the dialog can make as many as
    // the room needs.
    dialog->ButtonTemplate = BuildActionButton;
    dialog->GiftSprite = Kit::Icon("lootbox_gold");

    const auto close = Kit::RoundButton(dialog, Kit::Glyph("back"), Kit::Tone::Blue, 92)
                           .Named("Close")
                           .At(Anchor::BottomLeft, {16, 14});
    close.OnClick(dialog, &CustomizationLocationDialog::CloseDialog);
    dialog->ParentArrow = BuildArrow(close, 76);
    dialog->ParentArrow->SetActive(false);
    const auto view = Kit::RoundButton(dialog, RoomArt("edit"), Kit::Tone::Green, 112)
                          .Named("Edit")
                          .At(Anchor::BottomRight, {-16, 12});
    view.OnClick(dialog, &CustomizationLocationDialog::OnFullscreen);
    dialog->CornerButtons = {close, view};

    // Marks the space left under the top bar. The two windows below are children of the dialog,
    // not of this box.
    dialog->PanelArea = Kit::Box(dialog, "PanelArea").Fill({0, Kit::TopBarHeight + 12, 0, 8});
    dialog->CleanRepairPanel = BuildCleanRepairPanel(dialog);
    dialog->ObjectsPanel = BuildObjectsPanel(dialog);
    dialog->TopPanelAnim = BuildTopPanel(stage, room);
    BuildRoomEditorTutorial(stage.Tutorial);
}
}

Ref<UIOfficeButton> BuildOfficeButton(Node parent)
{
    const auto button = MapButton(parent, MapArt("office"), MapWords("Office")).With<UIOfficeButton>();
    button->Notification = Kit::NewsDot(button);
    return button.OnClick(button, &UIOfficeButton::OnClick);
}

void RegisterRoomScenes()
{
    SceneManager::Register(SceneName::CustomizationPreview, BuildChooser);
    // One scene for each room, all built by the same function. The room is captured by value
    // because the builder runs later, when the loop is over.
    for (const CustomizationName room : Rooms)
        SceneManager::Register(SceneName::GetCustomizationName(room), [room](Node root) { BuildEditor(root, room); });
}
}
