/*
 * Builds the windows a location is played in and hands their nodes to the dialog scripts. Each
 * builder makes an overlay with its dialog, lays the playing area in it, then adds a display whose
 * layout goes into dialog->Layout. Two of them show the world through cameras taken from
 * LocationAPI, so those must be set before BuildPlayModes runs. The other two lay pieces or cards
 * on a desk and store a function as CardTemplate, which makes one when called. Globals::WideScreen
 * is read while building, so what is built here keeps the shape it had then.
 */
#include "Scenes/Play/Modes.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Camera.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Play/Hud.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/HogConfig.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/Hud/GameCommonLayout.h"
#include "Scripts/Play/Hud/GameHogLayout.h"
#include "Scripts/Play/Hud/UIItemControl.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Modes/GameCardsCard.h"
#include "Scripts/Play/Modes/GameCardsDialog.h"
#include "Scripts/Play/Modes/GameDifferencesDialog.h"
#include "Scripts/Play/Modes/GameHogDialog.h"
#include "Scripts/Play/Modes/GameMozaicCard.h"
#include "Scripts/Play/Modes/GameMozaicDialog.h"
#include "Scripts/Play/Picture/HogFlashlight.h"
#include "Scripts/Play/Picture/WorldController.h"
#include "Scripts/UI/Adaptation/UIBackImage.h"
#include "Scripts/UI/Localization/StringName.h"
#include "Scripts/UI/Widgets/PartImage.h"

namespace Lanternfold
{
namespace
{
// What the display covers of the screen.
Insets Covered()
{
    // The insets run left, top, right, bottom: a wide screen loses a strip at the right, any other
    // a strip at the bottom.
    return Globals::WideScreen ? Insets(0, 0, Hud::SideWidth(), 0) : Insets(0, 0, 0, Hud::BottomHeight);
}

// The cards lie in the middle of what shows of the desk's mat, which the side panel may cover in part.
Insets MatInView()
{
    // The mat is 1400 pixels wide in the middle of the desk's 2160 x 1080, which covers the screen.
    constexpr Vec2 Desk{2160, 1080};
    constexpr float MatWidth = 1400;
    const Vec2 screen = Screen::CanvasSize();
    // The desk is scaled by the larger ratio so that it covers the screen, and the mat grows with
    // it. On a canvas of 1920 x 1080 the scale is 1 and the mat reaches 700 to either side of the
    // middle.
    const float reach = MatWidth / 2 * std::max(screen.x / Desk.x, screen.y / Desk.y);
    const Insets covered = Covered();
    // The larger inset wins on each side. With a reach of 700 on a 1920 canvas the mat starts 260
    // from either edge, so a 300 wide panel pushes the right inset to 300 while the left stays
    // 260. On a canvas narrower than the mat the difference is negative, and the covered inset, 0
    // or more, is taken instead.
    return {std::max(covered.Left, screen.x / 2 - reach), covered.Top, std::max(covered.Right, screen.x / 2 - reach),
            covered.Bottom};
}

// Makes the area that shows what `camera` sees. The camera must already have a parent, because the
// flashlight is added there.
Kit::Piece<WorldController> BuildController(Node parent, std::string name, Ref<Camera> camera)
{
    const auto controller = Kit::Box(parent, std::move(name)).With<WorldController>();
    controller->CameraWorld = camera;
    controller->Graphics = controller.With<EmptyGraphics>();
    // The flashlight becomes the camera's sibling in the world instead of a child of the window,
    // and stays hidden until it is wanted.
    controller->Flashlight =
        Kit::Piece(camera->Owner()->Parent()->AddChild("Flashlight")).Hidden().With<HogFlashlight>();
    controller->Flashlight->Picture = "Art/Play/flashlight";
    return controller;
}

// `crossOut` draws the mark of a find, from 0 to 1.
Ref<UIItemControl> AnimateSlot(Node slot, Node content, Callback<float> crossOut)
{
    // The control and its animator sit on the slot, while the clips scale `content` alone, so
    // whatever else the slot holds stays still.
    const auto control = slot->Add<UIItemControl>();
    control->Animator = slot->Add<Animator>();
    control->Animator->AddState(Clip("none").Animate(crossOut, {{0, 0}}).Animate(content, Property::Scale, {{0, 1}}));
    // The mark is drawn by 0.22 s and stays in sight until 0.4, then the content shrinks to
    // nothing at 0.58. OnShrinkEnded comes at that same moment, when nothing shows, so the content
    // can be changed unseen.
    control->Animator->AddState(Clip("shrink")
                                    .Animate(crossOut, {{0, 0}, {0.22f, 1, Ease::OutQuad}})
                                    .Animate(content, Property::Scale, {{0.4f, 1}, {0.58f, 0, Ease::InBack}})
                                    .At(0.58f, {control, &UIItemControl::OnShrinkEnded}));
    // The mark is cleared at the first key, so that new content does not grow in already crossed
    // out.
    control->Animator->AddState(Clip("grow")
                                    .Animate(crossOut, {{0, 0}})
                                    .Animate(content, Property::Scale, {{0, 0}, {0.25f, 1, Ease::OutBack}}));
    return control;
}

// A word with the line that strikes it out. The line is a child of the word and so shrinks away
// with it.
Ref<UIItemControl> BuildWord(Node cell, bool atSide, bool ruled)
{
    // The rule divides a cell from the one before it: along the top when words are stacked at the
    // side, along the left when they stand in a row. The first cell has none before it and gets no
    // rule.
    if (ruled)
        Kit::Panel(cell, Kit::Colors::FadedInk.WithAlpha(0.35f))
            .Dock(atSide ? Anchor::Top : Anchor::Left, 1.5f, atSide ? Insets(8, 0) : Insets(0, 8));
    const auto word = Kit::Text(cell, {}, Kit::InkHeading).Named("Word").FontSize(atSide ? 31 : 26).Fill({6, 2});
    const auto strike = Kit::Panel(word, Sprite("Art/Play/strike")).Size(0, 22).At(Anchor::Center);
    // The width is measured anew at each step of the animation, because the word is still empty
    // here and gets its text later. A text 120 wide gets a line of 140, which stands out 10 at
    // both ends.
    const auto control = AnimateSlot(
        cell, word, [word, strike](float drawn) { strike.Width(word->TextRect().Width() + 20)->FillAmount = drawn; });
    control->Caption = word;
    return control;
}

// An icon on paper with a tick over it. Both are in `content`, so they shrink together and leave
// the paper in place.
Ref<UIItemControl> BuildIcon(Node cell)
{
    // Sizes follow the shorter side, so the cell must have its size by now. A cell of 100 x 80
    // gets an icon of 64 and a tick of 56.
    const float side = std::min(cell->Size().x, cell->Size().y);
    Kit::Panel(cell, Kit::Skin::InsetPaper).Fill({3, 0});
    const Node content = Kit::Box(cell, "Content");
    const auto icon = Kit::Picture(content, {}, side * 0.8f).Named("Icon");
    const Node tick = Kit::Picture(content, Kit::Glyph("check"), side * 0.7f).Tint(Kit::Colors::Green);
    const auto control = AnimateSlot(cell, content, [tick](float drawn) { tick->Scale = Vec2(drawn); });
    control->Icon = icon;
    return control;
}

// Splits the parent into equal cells, in reading order.
std::vector<Node> Cells(Node parent, int count, int columns, Insets gap = {})
{
    // The number of rows is a whole division, so `count` must be a multiple of `columns` and not
    // 0.
    const Vec2 share = 1.0f / Vec2(columns, count / columns);
    std::vector<Node> cells;
    for (int index = 0; index < count; ++index)
    {
        // Heights are counted from the bottom, hence the reversed index for the row. With 6 cells
        // in 2 columns, index 0 gives row 5 / 2 = 2 and the corner (0, 2/3), the top left; index 5
        // gives row 0 and the corner (1/2, 0), the bottom right.
        const Vec2 corner = Vec2(index % columns, (count - 1 - index) / columns) * share;
        cells.push_back(parent->AddChild(Format("Slot{0}", index))->Stretch(corner, corner + share, gap));
    }
    return cells;
}

// The window of searches by a list. Panels for pairs, words and icons are all built here side by
// side in one display, and the layout keeps a reference to each.
void BuildListModes(Node parent, Ref<LocationAPI> api)
{
    const bool atSide = Globals::WideScreen;
    const auto dialog = Kit::Overlay<GameHogDialog>(parent);
    // The picture stops at the side panel, but on a narrow screen it goes on beneath the bottom
    // display.
    const auto controller = BuildController(dialog, "Picture", api->CameraWorld).Fill({0, 0, Covered().Right, 0});
    const auto layout = dialog->Layout = Kit::Box(dialog, "Hud").With<GameHogLayout>();
    layout->Controller = controller;

    const Hud hud = BuildHud(layout, dialog, atSide);
    layout->Progress = Kit::SmoothBar(hud.Gauge).Fill();
    layout->PairPanel = BuildTally(hud, layout, LocationGameType::Pairs, StringName::PairsDescription);
    layout->WordPanel = Kit::Box(hud.Notes, "Words");
    // The list is still empty for the first cell, which is how BuildWord learns to leave out the
    // rule.
    for (const Node& cell : Cells(layout->WordPanel, HogConfig::WordCount, atSide ? 1 : HogConfig::WordCount))
        layout->WordItems.push_back(BuildWord(cell, atSide, !layout->WordItems.empty()));
    layout->IconPanel = Kit::Box(hud.Notes, "Icons");
    // At the side the icons stand in two columns, so IconCount must be even for Cells.
    for (const Node& cell :
         Cells(layout->IconPanel, HogConfig::IconCount, atSide ? 2 : HogConfig::IconCount, {0, atSide ? 4.0f : 0}))
        layout->IconItems.push_back(BuildIcon(cell));
}

// The display of the modes that need no more than a tally. The caller stores the returned layout
// in its dialog.
Ref<GameCommonLayout> BuildTallyHud(Ref<GameDialog> dialog, bool atSide, LocationGameType mode, StringName description)
{
    const auto layout = Kit::Box(dialog->Owner(), "Hud").With<GameCommonLayout>();
    BuildTally(BuildHud(layout, dialog, atSide), layout, mode, description);
    return layout;
}

// A sign at a picture's edge that it goes on beyond, nudging that way.
Node PanArrow(Node side, std::string name, std::string_view glyph, Vec2 edge)
{
    // Moved 10 inwards from the edge and up by half the height of the bottom display, which puts
    // it in the middle of what that display leaves free.
    const auto arrow =
        Kit::Box(side, std::move(name)).Size(76, 112).At(edge, {edge.x < 0.5f ? 10 : -10, Hud::BottomHeight / 2});
    Kit::Picture(arrow, Sprite("Art/Kit/pill"), 76).Size(68, 112).Tint(Color::Black.WithAlpha(0.5f));
    const auto sign = Kit::Picture(arrow, Kit::Glyph(glyph), 60);
    // Outwards from the picture: to the left at the left edge, to the right at the right one.
    const float nudge = edge.x < 0.5f ? -8 : 8;
    arrow.With<Animation>(Clip("Nudge")
                              .Animate(sign, Property::OffsetX, {{0, 0}, {0.5f, nudge}, {1, 0}})
                              .Animate(arrow, Property::Alpha, {{0, 0.75f}, {0.5f, 1}, {1, 0.75f}})
                              .Looping(),
                          true);
    return arrow;
}

// Two pictures side by side, each with its own camera, controller and half of the canvas.
void BuildDifferences(Node parent, Ref<LocationAPI> api)
{
    const auto dialog = Kit::Overlay<GameDifferencesDialog>(parent);
    const float half = Screen::CanvasSize().x / 2;
    dialog->Controller = BuildController(dialog, "Left", api->CameraWorld).Dock(Anchor::Left, half);
    dialog->Controller2 = BuildController(dialog, "Right", api->CameraWorld2).Dock(Anchor::Right, half);
    // The left picture comes first in both lists, so index 0 is the left half's arrow and index 1
    // the right half's.
    for (const Node& side : {dialog->Controller->Owner(), dialog->Controller2->Owner()})
    {
        dialog->MoreToTheLeft.push_back(PanArrow(side, "MoreLeft", "left", Anchor::Left));
        dialog->MoreToTheRight.push_back(PanArrow(side, "MoreRight", "right", Anchor::Right));
    }
    Kit::Panel(dialog, Sprite("Art/Play/divider")).Size(12, Screen::CanvasHeight).At(Anchor::Center);
    // The display goes to the bottom even on a wide screen, since a side panel would cover part of
    // the right picture.
    dialog->Layout = BuildTallyHud(dialog, false, LocationGameType::Differences, StringName::Difference);
}

// Makes one piece of the mosaic: its part of the picture is on the piece's own node, and the frame
// is a child laid over it.
Ref<GameMozaicCard> BuildPiece(Node parent)
{
    const auto card = parent->AddChild("Piece")->Add<GameMozaicCard>();
    card->Image = card->Owner()->Add<PartImage>();
    card->Frame = Kit::Panel(card->Owner(), Sprite("Art/Play/piece", 8));
    return card;
}

void BuildMozaic(Node parent)
{
    const auto dialog = Kit::Overlay<GameMozaicDialog>(parent);
    Kit::Backdrop(dialog, Kit::Backdrops::Desk);
    // The panel starts without a sprite; UIBackImage is given the panel itself as the picture to
    // work on.
    const auto picture = Kit::Panel(dialog, Sprite()).Named("Picture").At(Anchor::Center);
    dialog->Back = picture.With<UIBackImage>();
    dialog->Back->Picture = picture;
    // A narrow screen keeps the rest of the picture around the field, dimmed.
    dialog->Back->DoNotUseBackColor = Globals::WideScreen;

    dialog->CardsPanelRT = Kit::Box(dialog, "Pieces").Fill({0, 0, Covered().Right, 0});
    dialog->FieldAnim = Kit::Animate(dialog->CardsPanelRT, Kit::Motion::Fade, 0.4f);
    // Leaves 28 free at either side but never exceeds 1120: a panel 1000 wide gives 944, one 1300
    // wide gives 1120. The panel's size is read here, so its Fill has to come first.
    const float width = std::min(dialog->CardsPanelRT->Size().x - 56, 1120.0f);
    const auto field = Kit::Box(dialog->CardsPanelRT, "Field");
    // On a wide screen the height follows from the width; on a narrow one it is fixed at 560
    // whatever the width.
    if (Globals::WideScreen)
        field.Size(width, width / Globals::WideAspectRatio).At(Anchor::Center, {0, -14});
    else
        field.Size(width, 560).At(Anchor::Center, {0, 30});
    dialog->FieldPanelRT = field;
    dialog->FieldPanelBlack = Kit::Panel(field, Kit::Colors::Night);
    Kit::Panel(field, Kit::Skin::Frame).Fill(-15);
    dialog->CardTemplate = BuildPiece;
    dialog->Layout =
        BuildTallyHud(dialog, Globals::WideScreen, LocationGameType::Mozaic, StringName::MozaicDescription);
}

// Makes one card with its back up. It reads the card size from GameCardsDialog::Instance, so the
// dialog must exist and have set CardSize before it uses the template.
Ref<GameCardsCard> BuildCard(Node parent)
{
    // Half a turn, in seconds. At 0.2 the body has no width, so back and face change places there
    // unseen, and at 0.4 the face is at full width.
    constexpr float Half = 0.2f;
    const auto place = Kit::Piece(parent->AddChild("Card")->SetSize(GameCardsDialog::Instance->CardSize));
    const auto card = place.With<GameCardsCard>();
    place.OnClick(card, &GameCardsCard::OnClick);
    card->Button = Kit::ButtonOf(place);

    // The clip scales the body and not the place, so the area that takes the click keeps its size
    // during the turn.
    const Node body = Kit::Box(place, "Body");
    const Node reverse = Kit::Panel(body, Sprite("Art/Play/card_back"));
    const Node face = Kit::Panel(body, Sprite("Art/Play/card_face"));
    card->Icon = Kit::Picture(face, {}, 120).At(Anchor::Center, {0, 2});
    // The face is held for a moment at the end, long enough to remember a card that turns straight back.
    card->Anim = Kit::Animate(
        place, Clip("Flip")
                   .Animate(body, Property::ScaleX, {{0, 1}, {Half, 0, Ease::InQuad}, {2 * Half, 1, Ease::OutQuad}})
                   .Animate(body, Property::ScaleY, {{0, 1}, {Half, 1.12f}, {2 * Half, 1}})
                   .Animate(reverse, Property::Active, {{0, 1}, {Half, 0, Ease::Step}})
                   .Animate(face, Property::Active, {{0, 0}, {Half, 1, Ease::Step}})
                   .Lasting(0.65f));
    // Turning up takes 0.65 / 1.2, about 0.54 s. Turning back runs the same clip in reverse at
    // plain speed, so the face is held for its 0.25 s first.
    card->Anim->ForwardSpeed = 1.2f;
    card->Anim->BackwardSpeed = -1;
    return card;
}

void BuildCards(Node parent)
{
    const auto dialog = Kit::Overlay<GameCardsDialog>(parent);
    Kit::Backdrop(dialog, Kit::Backdrops::Desk);
    const float margin = std::ceil(0.04f * Screen::CanvasHeight);
    // The margin at the top is double and the one at the bottom half: for a margin of 44 they are
    // 88 and 22.
    dialog->CardsPanelRT =
        Kit::Box(Kit::Box(dialog, "Table").Fill(MatInView()), "Cards").Fill({margin, 2 * margin, margin, margin / 2});
    dialog->CardTemplate = BuildCard;
    // The pictures are counted by trying numbers from 0 until one is missing, so the files must be
    // numbered without a gap: 0, 1 and 3 would give two sprites.
    for (int index = 0; Sprite::Exists(Format("Art/Play/Cards/{0}", index)); ++index)
        dialog->Sprites.emplace_back(Format("Art/Play/Cards/{0}", index));
    dialog->Layout =
        BuildTallyHud(dialog, Globals::WideScreen, LocationGameType::Cards, StringName::GameCardDescription);
}
}

// The last two take no `api`, because they show a desk and not a camera's world.
void BuildPlayModes(Node parent, Ref<LocationAPI> api)
{
    BuildListModes(parent, api);
    BuildDifferences(parent, api);
    BuildMozaic(parent);
    BuildCards(parent);
}
}
