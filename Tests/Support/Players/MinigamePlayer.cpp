/*
 * Solves the open puzzle one move per call: Act finds the puzzle's type on the minigame's object
 * and the matching Move overload acts on it. Simple puzzles give their solution away in their own
 * fields, so the next misplaced piece is carried, turned or tapped. For the others the position is
 * packed into a string, one char per piece or cell, and FirstMove searches for the first step
 * towards a solved one. No plan is kept between calls, so the board has to be at rest when it is
 * read.
 */
#include "Tests/Support/Players/MinigamePlayer.h"

#include "Engine/Animation/Tween.h"
#include "Scripts/Minigames/MinigameDialog.h"
#include "Scripts/Minigames/Puzzles/DropMinigame.h"
#include "Scripts/Minigames/Puzzles/MinigameBarleyBreak.h"
#include "Scripts/Minigames/Puzzles/MinigameLock.h"
#include "Scripts/Minigames/Puzzles/MinigameMemory.h"
#include "Scripts/Minigames/Puzzles/MinigamePass.h"
#include "Scripts/Minigames/Puzzles/MinigameSafe.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_1.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_10.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_11.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_12.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_4.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_5_2.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_7.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_8.h"
#include "Scripts/Play/Windows/PauseDialog.h"
#include "Scripts/UI/Dialogs/UIManager.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Tests/Support/Players/Search.h"

#include <set>

namespace Lanternfold
{
namespace
{
using PieceMove = std::pair<int, int>;

// Puzzles give targets relative to the board, which is the piece's parent, while Carry takes world
// points.
void CarryOnBoard(Harness& game, Node piece, Vec2 localTarget)
{
    MinigamePlayer::Carry(game, piece, piece->Parent()->LocalToWorld(localTarget));
}

void Move(Harness& game, Minigame_Episode_2& puzzle)
{
    for (const auto& key : puzzle.Parts)
        if (!key->IsPlaced())
            return MinigamePlayer::Carry(game, key->Owner(), key->Lock->WorldPosition());
}

template <class Part>
void Move(Harness& game, DropMinigame<Part>& puzzle)
{
    // A part that no tap can reach now is passed over and gets another chance at a later call.
    for (const auto& part : puzzle.Parts)
        if (!part->IsPlaced() && game.TapPointOf(part->Owner()))
            return CarryOnBoard(game, part->Owner(), part->Target);
}

void Move(Harness& game, MinigameSafe& puzzle)
{
    // The second layout counts once the first one's ring is inactive.
    const MinigameSafeRing& ring = *puzzle.Layouts[puzzle.Layouts[0].Ring->Owner()->IsActive() ? 0 : 1].Ring;
    const float miss = puzzle.RequiredAngle() - ring.Angle();
    // The ring turns by the pointer's angle times its multiplier, so a miss of 60 degrees at a
    // multiplier of 2 takes a turn of 30.
    if (std::abs(miss) > puzzle.ErrorAngle)
        MinigamePlayer::Turn(game, ring.Owner(), {0, 90}, miss / ring.SpeedMultiplier);
}

void Move(Harness& game, MinigameLock& puzzle)
{
    const float angle = puzzle.Tool->Angle();
    // The grip is rotated along with the tool, so that the press lands on the same spot of it at
    // any angle. The bar is pulled only in a call that finds the tool within the allowed error.
    if (std::abs(puzzle.RequriedAngle - angle) > MinigameLock::AngleError)
        return MinigamePlayer::Turn(game, puzzle.Tool->Owner(), Rotated({0, 200}, angle), puzzle.RequriedAngle - angle);
    const Node bar = puzzle.Bar->Owner();
    MinigamePlayer::Carry(game, bar, bar->WorldPosition() - Vec2(160, 0));
}

void Move(Harness& game, MinigameMemory& puzzle)
{
    game.Tap(puzzle.Buttons[puzzle.NextButton()]->Owner());
}

void Move(Harness& game, MinigamePass& puzzle)
{
    if (const auto digit = puzzle.HeldDigit())
        game.Tap(puzzle.Buttons[*digit]->Owner());
}

// The two flags add up to the number of open panels. At 1 the closed partner is tapped, at 0 the
// pair's first panel, and a pair at 2 is finished.
void Move(Harness& game, Minigame_Episode_1& puzzle)
{
    // A half-open pair comes first.
    for (const int open : {1, 0})
        for (const Episode_1_Pair& pair : puzzle.Pairs)
            if (const auto a = puzzle.Panels[pair.A], b = puzzle.Panels[pair.B]; a->IsOpen() + b->IsOpen() == open)
                return void(game.Tap((a->IsOpen() ? b : a)->Owner()));
}

void Move(Harness& game, MinigameBarleyBreak& puzzle)
{
    // Each block's cell. With one free cell, a block beside it has only that way to go.
    const int columns = puzzle.Columns;
    // A cell is packed as row times columns plus column: with 3 columns, X 1 and Y 2 give 7.
    std::string start, solved;
    for (const auto& block : puzzle.Blocks)
    {
        start += char(block->Cell().Y * columns + block->Cell().X);
        solved += char(block->Solution.Y * columns + block->Solution.X);
    }
    // A cell that no block names is free. Neighbours differ by one in column and row together:
    // with 3 columns, cells 2 and 3 differ by 2 columns and 1 row, so they do not touch although
    // their numbers do.
    const auto expand = [&](const std::string& position, const auto& visit) {
        for (int free = 0; free < columns * puzzle.Rows; ++free)
            if (position.find(char(free)) == position.npos)
                for (int block = 0; block < std::ssize(position); ++block)
                    if (const int cell = position[block];
                        std::abs(cell % columns - free % columns) + std::abs(cell / columns - free / columns) == 1)
                        visit(std::string(position).replace(block, 1, 1, char(free)), {block, free});
    };
    const auto [block, cell] =
        FirstMove<PieceMove>(start, expand, [&](const std::string& position) { return position == solved; });
    CarryOnBoard(game, puzzle.Blocks[block]->Owner(), puzzle.CenterOf({cell % columns, cell / columns}));
}

void Move(Harness& game, Minigame_Episode_4& puzzle)
{
    // Each block's place along its own axis.
    struct Track
    {
        bool Across;
        // The row of a block that lies across, or the column of an upright one. It never changes,
        // so the searched string holds the place along the axis alone.
        int Line;
        int Length;

        IntPair Cell(int along) const { return Across ? IntPair{along, Line} : IntPair{Line, along}; }
    };
    std::vector<Track> tracks;
    std::string start;
    for (const auto& block : puzzle.Blocks)
    {
        const bool across = block->Type == Episode_4_Block::BlockType::Horizontal;
        tracks.push_back({across, across ? block->Cell().Y : block->Cell().X, block->Length});
        start += char(across ? block->Cell().X : block->Cell().Y);
    }

    const auto expand = [&](const std::string& position, const auto& visit) {
        // Rebuilt for every position, as the blocks stand elsewhere in each.
        std::string busy(puzzle.Rows * puzzle.Columns, 0);
        const auto at = [&](IntPair cell) -> char& { return busy[cell.Y * puzzle.Columns + cell.X]; };
        // Walls hold their row in X and their column in Y, so the two are swapped.
        for (const IntPair wall : puzzle.Disabled)
            at({wall.Y, wall.X}) = 1;
        for (int block = 0; block < std::ssize(tracks); ++block)
            for (int i = 0; i < tracks[block].Length; ++i)
                at(tracks[block].Cell(position[block] + i)) = 1;

        for (int block = 0; block < std::ssize(tracks); ++block)
            for (const int way : {-1, 1})
            {
                const Track& track = tracks[block];
                const int last = (track.Across ? puzzle.Columns : puzzle.Rows) - track.Length;
                // Every stop along a slide is a move of its own. Testing the leading cell is
                // enough, because those behind it were passed already: a block of length 2 going
                // from place 1 to 2 tests cell 3. The slide ends at the first busy cell.
                for (int to = position[block] + way;
                     to >= 0 && to <= last && !at(track.Cell(way < 0 ? to : to + track.Length - 1)); to += way)
                    visit(std::string(position).replace(block, 1, 1, char(to)), {block, to});
            }
    };
    // The index is the same in the blocks, the tracks and the string. The target block has to be
    // in the list.
    const auto target = std::ranges::find(puzzle.Blocks, puzzle.TargetBlock) - puzzle.Blocks.begin();
    const auto [block, along] = FirstMove<PieceMove>(start, expand, [&](const std::string& position) {
        return tracks[target].Cell(position[target]) == puzzle.TargetBlockPlace;
    });
    CarryOnBoard(game, puzzle.Blocks[block]->Owner(),
                 puzzle.CenterOf(tracks[block].Cell(along), puzzle.Blocks[block]->Size()));
}

void Move(Harness& game, Minigame_Episode_5_2& puzzle)
{
    // Only the columns matter, so any row with room will do.
    for (const auto& wire : puzzle.Wires)
        for (int row = 0; row < puzzle.Rows && wire->StartX() != wire->SolutionX; ++row)
        {
            // A wire of length 3 whose solution is column 2 needs columns 2 to 4, so one that ends
            // at 1 or starts at 5 is not in its way.
            const bool taken = std::ranges::any_of(puzzle.Wires, [&](const auto& other) {
                return other != wire && other->Y() == row && other->EndX() >= wire->SolutionX &&
                       other->StartX() < wire->SolutionX + wire->Length;
            });
            if (!taken)
                return CarryOnBoard(game, wire->Owner(), puzzle.CenterOf({wire->SolutionX, row}, wire->Size()));
        }
}

void Move(Harness& game, Minigame_Episode_7& puzzle)
{
    // The masses, the left bowl's first.
    auto weights = puzzle.BowlLeft->Weights;
    // Marks the border between the bowls in the joined list and in the string.
    const int left = int(weights.size());
    std::ranges::copy(puzzle.BowlRight->Weights, std::back_inserter(weights));
    std::string start;
    for (const auto& weight : weights)
        start += char(weight->Weight);

    // A step swaps one weight from each bowl, so the number in each bowl stays the same.
    const auto expand = [left](const std::string& position, const auto& visit) {
        for (int a = 0; a < left; ++a)
            for (int b = left; b < std::ssize(position); ++b)
            {
                std::string next = position;
                std::swap(next[a], next[b]);
                visit(next, {a, b});
            }
    };
    // Left counts as plus and right as minus. With 5 and 3 against 2 and 4 the lean is 2; swapping
    // the 5 and the 4 gives 7 against 7, which is level.
    const auto [a, b] = FirstMove<PieceMove>(start, expand, [left](const std::string& position) {
        int lean = 0;
        for (int i = 0; i < std::ssize(position); ++i)
            lean += i < left ? position[i] : -position[i];
        return lean == 0;
    });
    MinigamePlayer::Carry(game, weights[a]->Owner(), weights[b]->Owner()->WorldPosition());
}

void Move(Harness& game, Minigame_Episode_8& puzzle)
{
    // A tile goes home in two calls: the first picks one that is out of place, the next taps the
    // tile that stands where the picked one belongs.
    const auto picked = puzzle.Selected();
    for (const auto& tile : puzzle.Tiles)
        if (picked ? tile->Position == picked->Solution : tile->Position != tile->Solution)
            return void(game.Tap(tile->Owner()));
}

void Move(Harness& game, Minigame_Episode_10& puzzle)
{
    // A pivot will do if it is empty or holds a part that is itself wrong, so a part that is right
    // is never pushed out.
    for (const auto& part : puzzle.Parts)
        for (const int pivot : part->TargetPivots)
            if (const auto other = puzzle.GetPart(pivot);
                !part->IsRight() && (!other || !other->IsRight()) && game.TapPointOf(part->Owner()))
                return MinigamePlayer::Carry(game, part->Owner(), puzzle.Pivots[pivot]->WorldPosition());
}

void Move(Harness& game, Minigame_Episode_11& puzzle)
{
    std::string start;
    for (const auto& cell : puzzle.Cells)
        start += char(cell->Index);
    const std::string solved(puzzle.WinCombination.begin(), puzzle.WinCombination.end());
    const auto expand = [&](const std::string& position, const auto& visit) {
        for (const int button : {0, 1, 2})
        {
            // Each piece goes to the next place of the group and the last to the first: in a group
            // of 4, 7, 9 the piece at 4 goes to 7, 7 to 9 and 9 to 4.
            const std::vector<int>& group = puzzle.Group(button);
            std::string next = position;
            for (std::size_t i = 0; i < group.size(); ++i)
                next[group[(i + 1) % group.size()]] = position[group[i]];
            visit(next, button);
        }
    };
    // Cells beyond the length of the winning combination may hold anything.
    const int button =
        FirstMove<int>(start, expand, [&](const std::string& position) { return position.starts_with(solved); });
    game.TapControl(Format("Turn{0}", button));
}

void Move(Harness& game, Minigame_Episode_12& puzzle)
{
    std::string start;
    for (const auto& disc : puzzle.Parts)
        start += char(disc->Offset());
    // A disc may go straight to any offset in one move. With 8 signs on it, offsets 0 to 3 are
    // tried.
    const auto expand = [&](const std::string& position, const auto& visit) {
        // The other half of a disc's steps show the same two signs the other way up.
        for (int disc = 0; disc < std::ssize(position); ++disc)
            for (int offset = 0; 2 * offset < std::ssize(puzzle.Parts[disc]->Sings); ++offset)
                visit(std::string(position).replace(disc, 1, 1, char(offset)), {disc, offset});
    };
    const auto [index, offset] = FirstMove<PieceMove>(start, expand, [&](const std::string& position) {
        // The set drops repeats, so 3 discs are solved when they show 6 different signs.
        std::set<std::pair<Episode_12_PartType, Episode_12_PartColor>> shown;
        for (std::size_t disc = 0; disc < position.size(); ++disc)
            for (const Episode_12_PartDesc& sign : puzzle.Parts[disc]->SingsAt(position[disc]))
                shown.emplace(sign.Type, sign.Color);
        return shown.size() == 2 * position.size();
    });
    const auto disc = puzzle.Parts[index];
    // From offset 1 to 3 with a step of 45 degrees the turn is 90; a lower target turns it back.
    MinigamePlayer::Turn(game, disc->Owner(), {0, 90}, float(offset - disc->Offset()) * disc->StepAngle());
}

// Types that are not on the table are skipped, and so is a null table. A new puzzle needs both a
// Move overload and a place in the list that Act passes.
template <class... Puzzles>
void MoveInOneOf(Harness& game, Node table)
{
    ((table && table->Get<Puzzles>() ? Move(game, *table->Get<Puzzles>()) : void()), ...);
}

// Goes down the whole tree, since a piece can be moving while the table itself is still.
bool IsMoving(Node object)
{
    return Tween::IsRunning(object) || std::ranges::any_of(object->Children(), IsMoving);
}
}

bool MinigamePlayer::Act(Harness& game)
{
    if (!Minigame::Instance || TopDialog::Instance->IsVisible())
        return false;
    if (PauseDialog::Instance->IsVisible())
        return game.Tap(PauseDialog::Instance->Owner()->Find("Resume"));

    const Node table = Minigame::Instance->Owner();
    // Otherwise the turn is spent waiting.
    if (!UIManager::Blocked() && !MinigameDialog::Instance->Pause() && !IsMoving(table))
        MoveInOneOf<Minigame_Episode_1, Minigame_Episode_2, Minigame_Episode_4, Minigame_Episode_5_1,
                    Minigame_Episode_5_2, Minigame_Episode_7, Minigame_Episode_8, Minigame_Episode_9,
                    Minigame_Episode_10, Minigame_Episode_11, Minigame_Episode_12, MinigameBarleyBreak, MinigameLock,
                    MinigameMemory, MinigamePass, MinigameSafe>(game, table);
    game.Wait(0.25);
    // True means that a puzzle is open, not that a piece was moved.
    return true;
}

void MinigamePlayer::Carry(Harness& game, Node piece, Vec2 worldTarget)
{
    // The grip may lie off the piece's centre, so the pointer travels the distance from piece to
    // target, not to the target itself: for a piece at 100, a target at 160 and a grip at 110, it
    // ends at 170. A piece out of reach is left alone.
    if (const auto grip = game.TapPointOf(piece))
        game.Drag(*grip, *grip + Harness::WindowPoint(worldTarget) - Harness::WindowPoint(piece->WorldPosition()));
}

void MinigamePlayer::Turn(Harness& game, Node piece, Vec2 grip, float degrees)
{
    const Vec2 pivot = piece->WorldPosition();
    // The pointer follows the arc in steps of less than 20 degrees, as one jump of 270 would look
    // like 90 the other way. A turn of 90 takes 5 steps of 18. Each point is worked out from the
    // starting grip, so rounding does not add up.
    const int steps = 1 + int(std::abs(degrees) / 20);
    game.Press(Input::MouseId, Harness::WindowPoint(pivot + grip));
    for (int step = 1; step <= steps; ++step)
        game.Move(Input::MouseId, Harness::WindowPoint(pivot + Rotated(grip, degrees * float(step) / float(steps))));
    game.Release(Input::MouseId);
}
}
