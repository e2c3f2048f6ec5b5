/*
 * Turns a scene's name into a minigame scene. The resolver reads the board file of that name and
 * hands back a builder that carries the parsed board. When the scene opens, BuildMinigame makes
 * the stage and a MinigameDialog, then the backdrop, the puzzle on its table, the header, the
 * footer, the top bar and the pause popup. The dialog is what the steps share: the widgets it has
 * to reach later are stored in its fields as they are made.
 */
#include "Scenes/Minigames/Minigames.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Serializer.h"
#include "Scenes/Minigames/Puzzles.h"
#include "Scenes/Play/Pause.h"
#include "Scenes/UI/TopBar.h"
#include "Scripts/UI/Adaptation/UIBackImage.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/Localization/TextTable.h"

namespace Lanternfold
{
namespace
{
// Leaves the description empty. BuildMinigame writes it afterwards, through the field set here.
void BuildHeader(Node screen, Ref<MinigameDialog> frame)
{
    const auto plate = Kit::Panel(screen, Kit::Skin::Plate).Size(820, 96).At(Anchor::Top, {0, -2});
    frame->Description = Kit::Text(plate).Named("Description").FontSize(24).Fill({28, 15});
    Kit::RoundButton(screen, Kit::Glyph("back"))
        .Named("Close")
        .At(Anchor::TopLeft, {16, -12})
        .OnClick(frame, &MinigameDialog::OnClose);
    Kit::RoundButton(screen, Kit::Glyph("pause"))
        .Named("Pause")
        .At(Anchor::TopRight, {-16, -12})
        .OnClick(frame, &MinigameDialog::OnPause);
}

void BuildFooter(Node screen, Ref<MinigameDialog> frame)
{
    Kit::RoundButton(screen, Kit::Glyph("replay"))
        .Named("Restart")
        .At(Anchor::BottomLeft, {16, 12})
        .OnClick(frame, &MinigameDialog::OnRestart);

    // 346 is the 16 of the corner button's margin, its width of 310 and a gap of 20, so a change
    // to that width has to be made here too.
    const auto timer = Kit::Chip(screen, Kit::Icon("clock")).Named("Timer").At(Anchor::BottomRight, {-346, 18});
    frame->TimerPanel = timer;
    frame->Timer = timer.Caption();

    const auto pay = Kit::PriceButton(screen).Named("Pay").Width(310).At(Anchor::BottomRight, {-16, 12});
    frame->PayButton = pay.OnClick(frame, &MinigameDialog::OnPay);
    // The right margin of 130 keeps the caption off the price: the value takes 18 to 80 from the
    // right edge, and the diamond the next 46, up to 126.
    frame->PriceCaption = Kit::Piece<Label>(pay.Caption()).Fill({18, 9, 130, 14});
    Kit::Picture(pay->Squeezed, Kit::Icon("diamond"), 46).At(Anchor::Right, {-80, 2});
    frame->PriceValue = Kit::Text(pay->Squeezed, {}, Kit::Outlined).Size(62, 44).At(Anchor::Right, {-18, 2});

    // Skip has the same corner and width as Pay, so the two cover each other when both are shown.
    const auto skip = Kit::TextButton(screen, {}, Kit::Tone::Green, Kit::Glyph("skip")).Named("Skip").Width(310);
    frame->CompleteButton = skip.At(Anchor::BottomRight, {-16, 12}).OnClick(frame, &MinigameDialog::OnComplete);
    frame->CompleteCaption = skip.Caption();
}

void BuildPuzzle(Node table, const MinigameBoard& board)
{
    // Runs through the sections from left to right and builds those the file has filled in. The
    // type of a section picks its BuildBoard overload, so a new kind of puzzle needs an overload
    // and a place in this list.
    const auto build = [&](const auto&... sections) { ((sections ? BuildBoard(table, *sections) : void()), ...); };
    build(board.Keys, board.Safe, board.Crates, board.Letter, board.Wires, board.Casket, board.Scales, board.Mosaic,
          board.Headlight, board.Gears, board.Tumblers, board.Discs, board.Lock, board.Memory, board.Code,
          board.Shutters);
    // A file with no section leaves the table without a script, and BuildMinigame uses that script
    // right after this call.
    if (!table->Get<Minigame>())
        throw EngineError("The board of " + table->Path() + " holds no puzzle.");
}

void BuildMinigame(Node root, const MinigameBoard& board)
{
    const Kit::Stage stage = Kit::BuildStage(root);
    const auto frame = Kit::Overlay<MinigameDialog>(stage.Screens, false);
    frame->MinigameType = board.Type;
    frame->LocalizationID = board.LocalizationID;

    const Node back = frame.Owner()->AddChild("Back");
    frame->Back = back->Add<UIBackImage>();
    frame->Back->Picture = back->Add<Image>(Sprite(board.Back));
    // No text stands on it, so it may be brighter than other backdrops.
    frame->Back->DoNotUseBackColor = true;
    frame->Back->Picture->Tint = Color::Hex(0x999999);

    const Node table = Put(frame, board.Picture).Named("Puzzle");
    BuildPuzzle(table, board);
    const auto sparks = Kit::Burst(frame, Kit::Colors::Lamp, 48);
    // The handler keeps its own copy of the reference, because this function has returned long
    // before the puzzle is solved.
    table->Get<Minigame>()->CompletedEvent.Add(Ref<ParticleSystem>(sparks), [sparks] { sparks->Play(); });

    // Has to come before the text is set, as it makes the label. An event's text is found by
    // LocalizationID, another board's by the scene's own name in the table that the board names.
    BuildHeader(frame, frame);
    // For a scene that is opened by itself. The story and the event say it again.
    frame->Description->SetText(board.Type == MinigameType::Event ? Localization::GetEvent(board.LocalizationID)
                                                                  : TextTable(board.Texts).Get(root->Name));
    BuildFooter(frame, frame);
    BuildTopBar(stage);
    BuildPause(stage.Popups);
}
}

void RegisterMinigameScenes()
{
    SceneManager::AddResolver([](const std::string& name) -> SceneBuilder {
        const std::string file = "Minigames/" + name + ".json";
        // Looks for the file first, so a name that belongs to another kind of scene loads nothing
        // and gets an empty builder.
        const auto board = Resources::Exists(file) ? LoadJsonResource<MinigameBoard>(file) : std::nullopt;
        if (!board)
            return {};
        // Copies the board into the builder, which may run after the resolver has returned.
        return [board](Node root) { BuildMinigame(root, *board); };
    });
}
}
