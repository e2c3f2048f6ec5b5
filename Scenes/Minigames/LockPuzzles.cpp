/*
 * Builds the puzzles of locks, dials and buttons: the safe, the picked lock, the tumblers, the
 * discs, the memory game and the code keypad. As with the grid puzzles, an overload of BuildBoard
 * adds the script to the table, gives it the numbers of the board file, and fills its references
 * with the objects made here. Taps come back to the script through its own methods or through
 * lambdas that carry an index. Much of the wiring goes by position in a list, so the order in
 * which things are made and pushed matters.
 */
#include "Scenes/Minigames/Puzzles.h"

#include "Scripts/Minigames/Puzzles/MinigameLock.h"
#include "Scripts/Minigames/Puzzles/MinigameMemory.h"
#include "Scripts/Minigames/Puzzles/MinigamePass.h"
#include "Scripts/Minigames/Puzzles/MinigameSafe.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_11.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
std::string Effect(const char* name)
{
    return std::string("Audio/Effects/") + name;
}

// At the size of the close view.
MinigameSafeLayout BuildDial(Node parent)
{
    MinigameSafeLayout layout;
    Put(parent, "Safe/fittings");
    layout.Progress = Put(parent, "Safe/progress");
    layout.Progress->Fill = ImageFill::Clockwise;
    const auto ring = PutDisc(parent, "Safe/dial", {0, 0}, 240).Named("Dial").With<MinigameSafeRing>();
    ring->Audio = ring.With<AudioSource>(Effect("MgSafeTurn"));
    // The knob is a sibling of the ring, not its child, so it would not turn along by itself; the
    // ring is told of it here.
    ring->ConnectedRT = {Put(parent, "Safe/knob")};
    layout.Ring = ring;
    layout.Lamp = Put(parent, "Common/lamp_red", {-340, 0}).Size(220);
    for (const float y : {110, 0, -110})
    {
        // Amber and green lie on the same spot, green in front. Both lists run from the top lamp
        // down, so one index names the same place in both.
        layout.Orange.push_back(Put(parent, "Common/lamp_amber", {340, y}).Size(140));
        layout.Green.push_back(Put(parent, "Common/lamp_green", {340, y}).Size(140));
    }
    return layout;
}

// A thin tool that turns about the end that is in the keyhole.
Kit::Piece<> ToolHolder(Node lock, const char* name, Vec2 end)
{
    // With the pivot at the given end and the position at zero, that end stays on the keyhole
    // whatever the angle. The bar is held by its top and hangs down; the pick is held by its
    // bottom and points up.
    const Node holder = lock->AddChild(name)->SetSize({96, 260})->SetPivot(end)->SetPosition({0, 0});
    holder->Add<EmptyGraphics>();
    return holder;
}

Node AccessSign(Node parent, const char* name, const char* textID, Color color)
{
    // One colour serves both the stamp's tint and its text, so the sign reads as a single print.
    const auto sign = Kit::Panel(parent, Kit::Skin::Stamp).Named(name).Tint(color).Size(500, 84);
    Kit::Text(sign, Localization::GetEvent(textID), {"Bold", 36, color}).Fill({24, 10});
    return sign.At(Anchor::Center, {0, -160});
}
}

void BuildBoard(Node table, const SafeBoard& board)
{
    const auto puzzle = table->Add<MinigameSafe>();
    puzzle->ErrorAngle = board.ErrorAngle;
    puzzle->Audio = table->Add<AudioSource>(Effect("MgSafeNumber"));
    const Vec2 corner{-28, 26};

    const Node small = Kit::Box(table, "Small");
    const Node fittings = small->AddChild("Fittings")->SetPosition({0, 62});
    // The small view is the same dial, built at full size and scaled down. The close view's clip
    // ends at this same scale, so change the two together.
    fittings->Scale = Vec2(0.56f);
    puzzle->Layouts[0] = BuildDial(fittings);
    Kit::RoundButton(small, Kit::Glyph("search"), Kit::Tone::Gold)
        .Named("Plus")
        .At(Anchor::BottomRight, corner)
        .OnClick(puzzle, &MinigameSafe::OnPlus);
    puzzle->SmallAnim = Kit::Animate(small, Clip().Animate(small, Property::Alpha, {{0, 1}, {0.3f, 0}}));

    const Node big = Put(table, "Safe/close").Named("Big");
    puzzle->Layouts[1] = BuildDial(big);
    // Set on the close view's ring alone; the small one keeps its own speed.
    puzzle->Layouts[1].Ring->SpeedMultiplier = board.SpeedMultiplier;
    Kit::RoundButton(big, Kit::Glyph("minus"), Kit::Tone::Gold)
        .Named("Minus")
        .At(Anchor::BottomRight, corner)
        .OnClick(puzzle, &MinigameSafe::OnMinus);
    // The clip is written as the closing: the big view fades and shrinks to the size of the small
    // one. Run backwards, it is the opening.
    puzzle->BigAnim = Kit::Animate(big, Clip()
                                            .Animate(big, Property::Alpha, {{0, 1}, {0.3f, 0}})
                                            .Animate(big, Property::Scale, {{0, 1}, {0.3f, 0.56f}}));
    // Minus one plays a clip in reverse at its normal pace, so going back takes 0.3 seconds in
    // both views.
    puzzle->SmallAnim->BackwardSpeed = puzzle->BigAnim->BackwardSpeed = -1;
    // The small view is switched off in the frame in which the big one arrives, so its clip must have ended by then.
    puzzle->SmallAnim->ForwardSpeed = 1.5f;
}

void BuildBoard(Node table, const LockBoard& board)
{
    const auto puzzle = table->Add<MinigameLock>();
    puzzle->RequriedAngle = board.RequriedAngle;
    puzzle->LockRT = Put(table, "Lock/cylinder");

    // Both tools are children of the cylinder, so they turn with it when it turns.
    const auto bar = ToolHolder(puzzle->LockRT, "Bar", Anchor::Top).With<MinigameLockBar>();
    Put(bar, "Lock/bar");
    bar->Audio = bar.With<AudioSource>(Effect("MgLockBar"));
    puzzle->Bar = bar;

    const auto pick = ToolHolder(puzzle->LockRT, "Pick", Anchor::Bottom).With<MinigameLockTool>();
    pick->ChildRT = Put(pick, "Lock/pick").At(Anchor::Bottom);
    pick->Audio = pick.With<AudioSource>();
    // Told apart by position: first the sound of moving, then that of shaking.
    pick->Clips = {Effect("MgLockMove"), Effect("MgLockShake")};
    puzzle->Tool = pick;
}

void BuildBoard(Node table, const TumblersBoard& board)
{
    const auto puzzle = table->Add<Minigame_Episode_11>();
    puzzle->WinCombination = board.WinCombination;
    puzzle->ButtonIndex1 = board.Groups[0];
    puzzle->ButtonIndex2 = board.Groups[1];
    puzzle->ButtonIndex3 = board.Groups[2];

    for (int button = 0; button < std::ssize(board.Groups); ++button)
    {
        // The button goes to the mean of its group's places: for (0, 0), (100, 0) and (50, 90)
        // that is (50, 30). An empty group skips the loop, so nothing is divided by zero and its
        // button lands in the centre.
        Vec2 center{0};
        for (const int place : board.Groups[button])
            center += board.Places.at(place) / float(board.Groups[button].size());
        Put(table, "Tumblers/button", center).Named(Format("Turn{0}", button)).OnClick(puzzle, [puzzle, button] {
            puzzle->OnClick(button);
        });
    }
    for (const int kind : board.Cells)
    {
        // The number of tumblers made so far is the place of the next one, so Cells follows the
        // order of Places. More cells than places makes at() throw.
        const auto part = Put(table, Format("Tumblers/tumbler_{0}", kind), board.Places.at(puzzle->Cells.size()))
                              .With<Episode_11_Part>();
        part->Index = kind;
        puzzle->Cells.push_back(part);
    }
}

void BuildBoard(Node table, const DiscsBoard& board)
{
    const auto puzzle = table->Add<Minigame_Episode_12>();
    for (const DiscEntry& entry : board.Parts)
    {
        const auto disc = PutDisc(table, "Discs/disc", entry.Position, 126)
                              .Named(Format("Disc{0}", puzzle->Parts.size()))
                              .With<Episode_12_Part>();
        disc->Sings = entry.Sings;
        // Signs sit 80 units from the disc's centre, one step angle apart, starting at the top.
        // The minus sign makes them follow each other against the direction of positive angles:
        // with a step of 90 they are at 0, -90, -180 and -270.
        for (int step = 0; step < std::ssize(entry.Sings); ++step)
        {
            // Signs stay upright: a spade on its head is too like a heart.
            const Node sign =
                Put(disc, "Discs/" + entry.Sings[step].ToText(), Rotated({0, 80}, -disc->StepAngle() * float(step)));
            // A child turns with its parent, so the opposite angle cancels it: on a disc at 60
            // degrees the sign is at -60 and stands upright.
            sign->Add<Linkage>([sign] { sign->Angle = -sign->Parent()->Angle; });
        }
        // Belongs to the table and not to the disc, so it stays still while the disc turns beneath
        // it.
        Put(table, "Discs/windows", entry.Position);
        puzzle->Parts.push_back(disc);
    }
}

void BuildBoard(Node table, const MemoryBoard& board)
{
    const auto puzzle = table->Add<MinigameMemory>();
    for (int index = 0; index < std::ssize(board.Symbols); ++index)
    {
        const auto button = Put(table, "Common/stud", CellCenter(board, index))
                                .Named(Format("Button{0}", index))
                                .OnClick(puzzle, [puzzle, index] { puzzle->OnButtonClick(index); })
                                .With<MinigameMemoryButton>();
        // The lit versions cover the plain stud; the symbol is put on after them so that it shows
        // in whichever state the button is.
        button->Green = Put(button, "Common/stud_green");
        button->Red = Put(button, "Common/stud_red");
        Put(button, board.Symbols[index]).Size(88);
        puzzle->Buttons.push_back(button);
    }
    // The column is centred on the table's middle and filled from the bottom up: three lamps stand
    // at -78, 0 and 78, four at -117, -39, 39 and 117.
    for (int lamp = 0; lamp < board.Lamps; ++lamp)
        puzzle->Progress.push_back(
            Put(table, "Common/lamp_green", {240, 78 * (float(lamp) - float(board.Lamps - 1) / 2)}));
}

void BuildBoard(Node table, const CodeBoard& board)
{
    const auto puzzle = table->Add<MinigamePass>();
    puzzle->Rows = board.Rows;
    puzzle->Columns = board.Columns;
    puzzle->PasswordCount = board.PasswordCount;
    puzzle->HoldNumberDuration = board.HoldNumberDuration;
    puzzle->Audio = table->Add<AudioSource>();
    // The script gets these as a plain list, so their order has to stay: denied, granted, click.
    puzzle->Clips = {Effect("MgPassDenied"), Effect("MgPassGranted"), Effect("MgPassClick")};

    const Node display = table->AddChild("Display")->SetPosition({-150, 0});
    puzzle->Field = display->AddChild("Field")->SetPosition({0, 62});
    puzzle->Field->Scale = Vec2(1.25f);
    puzzle->PasswordSymbols = display->AddChild("Code")->SetPosition({0, -160});
    // Not pictures but one function under two names: given a parent, it adds a blank symbol there
    // and returns it. The field's numbers and the password's symbols thus start out alike.
    puzzle->Number = puzzle->PasswordSymbol = [](Node parent) -> Ref<Image> { return Put(parent, "Code/blank"); };
    puzzle->Undescore = "Art/Minigames/Code/blank";
    // Both signs have the same place, the row of the code itself.
    puzzle->Denied = AccessSign(display, "Denied", "minigame_denied", Color::Hex(0xff4a3a));
    puzzle->Granted = AccessSign(display, "Granted", "minigame_granted", MinigamePass::Green);

    // As on a telephone: three rows from 1, and 0 below them.
    const GridBoard keypad{.Rows = 4, .Columns = 3, .Origin = {220, 150}, .Step = {92, 100}};
    for (int digit = 0; digit < 10; ++digit)
    {
        // Digits 1 to 9 take cells 0 to 8, so 5 is in cell 4, the middle of the second row. Zero
        // takes cell 10, below the 8; cells 9 and 11 stay empty.
        const auto frame = Put(table, "Code/key", CellCenter(keypad, digit == 0 ? 10 : digit - 1));
        const auto key = frame.Named(Format("Key{0}", digit))
                             .OnClick(puzzle, [puzzle, digit] { puzzle->OnButtonClick(digit); })
                             .With<MinigamePassButton>();
        key->Frame = frame;
        key->Number = Put(frame, Format("Code/digit_{0}", digit)).Size(34, 53);
        // The loop runs from 0 to 9, so in both lists the index is the digit. Sprites reuses the
        // pictures of the keys, which keeps the digits shown elsewhere the same as those on the
        // keypad.
        puzzle->Buttons.push_back(key);
        puzzle->Sprites.push_back(key->Number->Picture);
    }
}
}
