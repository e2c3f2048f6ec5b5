// What the puzzles do with wrong moves. BoardsTest plays the right ones.
#include "Engine/Core/Math.h"
#include "Engine/Render/Image.h"
#include "Scripts/Minigames/Puzzles/DropMinigame.h"
#include "Scripts/Minigames/Puzzles/MinigameLock.h"
#include "Scripts/Minigames/Puzzles/MinigameMemory.h"
#include "Scripts/Minigames/Puzzles/MinigamePass.h"
#include "Scripts/Minigames/Puzzles/MinigameSafe.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_1.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_10.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_12.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_4.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_5_2.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_7.h"
#include "Scripts/Minigames/Puzzles/Minigame_Episode_8.h"
#include "Tests/Support/MinigameRun.h"

namespace Lanternfold
{
namespace
{
// Googletest builds the fixture anew for each test, so each has a Game of its own and opens the
// puzzle it needs. Carry is given board units and can only be called once a puzzle is open,
// because it reads Minigame::Instance.
class Puzzles : public testing::Test
{
protected:
    // To a point of the board.
    void Carry(const Component& piece, Vec2 target)
    {
        MinigamePlayer::Carry(Game, piece.Owner(), Minigame::Instance->Owner()->LocalToWorld(target));
    }

    // Two pixels to the unit.
    MinigameRun Game{{.Width = 2048, .Height = 1536}};
};

TEST_F(Puzzles, AShardSnapsWithinFortyUnitsAndAKeyOnlyIntoItsOwnLock)
{
    // The limit of forty is tried from both sides. At 42 units the shard is refused and slides
    // home, which takes time, hence the Settle. At 38 it snaps at once, is set exactly on its
    // target and offers no tap point any more.
    Game.OpenEpisode("9");
    const auto shard = Game.Puzzle<Minigame_Episode_9>()->Parts.back();
    const Vec2 home = shard->Owner()->LocalPosition();
    Carry(*shard, shard->Target + Vec2(42, 0));
    Game.Settle();
    EXPECT_EQ(shard->Owner()->LocalPosition(), home);
    Carry(*shard, shard->Target + Vec2(0, 38));
    EXPECT_EQ(shard->Owner()->LocalPosition(), shard->Target);
    EXPECT_FALSE(Game.TapPointOf(shard->Owner()));

    Game.OpenEpisode("2");
    const auto keys = Game.Puzzle<Minigame_Episode_2>()->Parts;
    // The key is dropped on the very centre of the other key's lock, so distance cannot be what
    // refuses it.
    Carry(*keys[0], keys[1]->Lock->LocalPosition());
    EXPECT_FALSE(keys[0]->IsPlaced());
}

TEST_F(Puzzles, AWireSlidingBackKeepsItsCellsButCountsOnlyWhenItLands)
{
    Game.OpenEpisode("5_2");
    const auto board = Game.Puzzle<Minigame_Episode_5_2>();
    const auto returning = board->Wires.front();
    const auto other = board->Wires.back();
    // The cell is noted before the wire is carried off, because it is the one the other wire will
    // be dropped on.
    const IntPair cell{returning->StartX(), returning->Y()};
    Carry(*returning, {0, 280});
    EXPECT_FALSE(returning->In());
    // There is no Settle before this drop: the first wire must still be on its way back. The
    // ASSERT below guards that premise, without which the test would only show that an occupied
    // cell is refused.
    Carry(*other, board->CenterOf(cell, other->Size()));
    ASSERT_FALSE(returning->In());
    Game.Settle();
    EXPECT_TRUE(returning->In());
    // Back in its first row, the other wire was turned away from a cell that was still empty but
    // already spoken for.
    EXPECT_EQ(other->Y(), other->InitialY);
    EXPECT_TRUE(Game.Solve());
}

TEST_F(Puzzles, NoCrateIsDraggedThroughAnotherAndTheKnobPutsAllBack)
{
    Game.OpenEpisode("4");
    const auto board = Game.Puzzle<Minigame_Episode_4>();
    // Each crate is pulled towards one corner and then towards the opposite one, so that a crate
    // stuck in one direction gets a chance in the other.
    for (const Vec2 far : {Vec2(450, 270), Vec2(-450, -270)})
        for (const auto& crate : board->Blocks)
            Carry(*crate, far);
    // At least one crate has to have left its cell, or the check after the reset would pass
    // without the knob doing anything.
    EXPECT_TRUE(std::ranges::any_of(board->Blocks, [](const auto& crate) { return crate->Cell() != crate->Initial; }));

    ASSERT_TRUE(Game.TapControl("Reset"));
    Game.Settle();
    EXPECT_FALSE(UIManager::Blocked());
    for (const auto& crate : board->Blocks)
        EXPECT_EQ(crate->Owner()->LocalPosition(), board->CenterOf(crate->Initial, crate->Size()));
}

TEST_F(Puzzles, TheOpenTrapdoorShowsForTwoAndAHalfSecondsBeforeTheFrameTakesOver)
{
    Game.OpenEpisode("4");
    // Plays on until input is blocked, which marks the start of the win, or until the player has
    // no move left.
    while (!UIManager::Blocked() && MinigamePlayer::Act(Game))
        ;
    // The player acts in quarter seconds, so the win began at most that long ago.
    EXPECT_FALSE(Game.WaitUntil([this] { return Game.IsWon(); }, 2.25));
    // If the win began 0.25 s before the loop ended, 2.25 s of the 2.5 remain, so the first wait
    // must end without a win. If it began just then, all 2.5 remain, and 2.25 + 0.3 = 2.55 s still
    // covers them.
    EXPECT_TRUE(Game.WaitUntil([this] { return Game.IsWon(); }, 0.3));
}

TEST_F(Puzzles, TheLockTurnsAsFarAsThePickAllowsAndSpringsBack)
{
    Game.OpenEventStep(0, 0);
    const auto lock = Game.Puzzle<MinigameLock>();
    // The pick is set 40 degrees off the right angle, so the lock can turn only part of the way.
    MinigamePlayer::Turn(Game, lock->Tool->Owner(), {0, 200}, lock->RequriedAngle + 40);
    const Vec2 grip = *Game.TapPointOf(lock->Bar->Owner());
    Game.Press(0, grip);
    // Forty pixels are twenty units and turn the lock by 14 degrees, still short of the limit.
    Game.Move(0, grip - Vec2(40, 0));
    EXPECT_NEAR(lock->LockRT->Angle, -14, 0.1);
    // At the same rate 600 pixels would turn it by 210 degrees, but it stops at 50. Held against
    // that limit, the pick's child node is turned as well.
    Game.Move(0, grip - Vec2(600, 0));
    Game.Step(2);
    EXPECT_NEAR(lock->LockRT->Angle, -50, 0.5);
    EXPECT_NE(lock->Tool->ChildRT->Angle, 0);
    Game.Release(0);
    // Input stays blocked while the lock springs back, and the angle must end at exactly zero, not
    // merely near it.
    EXPECT_TRUE(UIManager::Blocked());
    Game.Settle();
    EXPECT_EQ(lock->LockRT->Angle, 0);

    // Pushed the wrong way it does not turn, and a spring of no length still gives input back.
    Game.Drag(grip, grip + Vec2(200, 0));
    Game.Step(2);
    EXPECT_FALSE(UIManager::Blocked());
}

TEST_F(Puzzles, TheSafesRingEmptiesOffTheNumberAndBothViewsShowOneDial)
{
    Game.OpenEpisode("3");
    const auto safe = Game.Puzzle<MinigameSafe>();
    // Both layouts are bound by reference. The small ring is the one turned and the big one is
    // read, so a state kept separately for each view would fail here.
    const auto& [small, big] = safe->Layouts;
    MinigamePlayer::Turn(Game, small.Ring->Owner(), {0, 90}, safe->RequiredAngle());
    Game.Wait(1.5);
    EXPECT_GT(big.Progress->FillAmount, 0.7f);
    // One degree beyond the tolerance is enough to empty the ring, and it does so without any
    // waiting.
    MinigamePlayer::Turn(Game, small.Ring->Owner(), {0, 90}, safe->ErrorAngle + 1);
    EXPECT_EQ(big.Progress->FillAmount, 0);
    EXPECT_EQ(big.Ring->Angle(), small.Ring->Angle());

    // Three switches end on the big view, with the small one hidden, so the Solve below has to
    // work on the view that the test has not turned yet.
    for (const char* button : {"Plus", "Minus", "Plus"})
    {
        ASSERT_TRUE(Game.TapControl(button));
        Game.Settle();
    }
    EXPECT_FALSE(small.Ring->Owner()->IsActive());
    EXPECT_TRUE(Game.Solve());
}

TEST_F(Puzzles, AWrongButtonClearsTheLampsButNotTheOrder)
{
    Game.OpenEventStep(0, 2);
    const auto panel = Game.Puzzle<MinigameMemory>();
    // The button expected first is remembered. Once it has been tapped the order expects another,
    // which makes a second tap on it the wrong one.
    const int first = panel->NextButton();
    Game.Tap(panel->Buttons[first]->Owner());
    EXPECT_TRUE(panel->Progress[0]->IsActive());
    Game.Tap(panel->Buttons[first]->Owner());
    EXPECT_TRUE(panel->Buttons[first]->Red->IsActive());
    // The red lamp shows for about a second before the progress is cleared. After that the same
    // button is expected first again, so the order was not drawn anew.
    Game.Wait(1.1);
    EXPECT_FALSE(panel->Progress[0]->IsActive());
    EXPECT_EQ(panel->NextButton(), first);
}

TEST_F(Puzzles, AnEarlyOrAMissedDigitIsDeniedAndAPauseStopsTheClock)
{
    Game.OpenEventStep(0, 3);
    const auto terminal = Game.Puzzle<MinigamePass>();
    // No digit is held yet, so any key is too early.
    Game.TapControl("Key3");
    EXPECT_TRUE(terminal->Denied->IsActive());

    ASSERT_TRUE(Game.WaitUntil([terminal] { return terminal->HeldDigit().has_value(); }));
    Game.TapControl("Pause");
    // If the time for holding a digit ran on through the pause, these twenty seconds would count
    // against it, and the digit would not be there after resuming.
    Game.Wait(20);
    Game.TapControl("Resume");
    Game.Settle();
    EXPECT_TRUE(terminal->HeldDigit());
    // Part of the hold time was used before the pause, so waiting its full length surely passes
    // the end with no key tapped.
    Game.Wait(terminal->HoldNumberDuration);
    EXPECT_EQ(terminal->State(), MinigamePass::GameState::Denied);
}

TEST_F(Puzzles, ShuttersOverUnlikeThingsCloseAgain)
{
    Game.OpenEventStep(0, 1);
    const auto wall = Game.Puzzle<Minigame_Episode_1>();
    // Pairs holds indexes into Panels. Taking half A of two different pairs gives two things that
    // do not match.
    const auto shutter = wall->Panels[wall->Pairs[0].A];
    Game.Tap(shutter->Owner());
    // An open shutter takes no tap, so it cannot be matched with itself.
    EXPECT_FALSE(Game.Tap(shutter->Owner()));
    Game.Tap(wall->Panels[wall->Pairs[1].A]->Owner());
    EXPECT_TRUE(UIManager::Blocked());
    Game.Wait(1.1);
    EXPECT_FALSE(shutter->IsOpen());
    EXPECT_TRUE(Game.Solve());
}

TEST_F(Puzzles, AWeightDroppedNowhereReturnsToItsBowlsNewHeight)
{
    Game.OpenEpisode("7");
    const auto scales = Game.Puzzle<Minigame_Episode_7>();
    const auto heaviest = scales->BowlLeft->Weights.front();
    MinigamePlayer::Carry(Game, heaviest->Owner(), scales->BowlRight->Weights.back()->Owner()->WorldPosition());
    // The bowls need time to move. The right one must come to rest exactly at its lowest height.
    Game.Wait(4.2);
    EXPECT_EQ(scales->BowlRight->Owner()->Position.y, scales->BowlMinY);

    // Home is read only now, after the bowl has sunk. A weight that remembered its height from the
    // start of the puzzle would miss it.
    const Vec2 home = heaviest->Owner()->WorldPosition();
    Carry(*heaviest, {0, 200});
    Game.Wait(1.1);
    EXPECT_LT(glm::distance(heaviest->Owner()->WorldPosition(), home), 0.01f);
    EXPECT_TRUE(Game.Solve());
}

TEST_F(Puzzles, AGearNeverLandsOnTheRagOrADisabledAxleAndMayReturnToItsOwn)
{
    Game.OpenEpisode("10");
    const auto winch = Game.Puzzle<Minigame_Episode_10>();
    winch->DisabledPivots = {1, 3};
    // Each pivot is asked for at its exact position, so distance plays no part in the answer.
    for (const int pivot : {0, 1, 2, 3})
        EXPECT_EQ(winch->FindNearestPivot(winch->Pivots[pivot]->LocalPosition()) == pivot, pivot == 1 || pivot == 2);

    const auto gear = winch->GetPart(2);
    // The gear is let go about 21 units from the centre of the axle (15 along each axis) and must
    // end exactly on it, with input given back.
    Carry(*gear, winch->Pivots[2]->LocalPosition() + Vec2(15, 15));
    Game.Settle();
    EXPECT_EQ(gear->Owner()->LocalPosition(), winch->Pivots[2]->LocalPosition());
    EXPECT_FALSE(UIManager::Blocked());
}

TEST_F(Puzzles, ATileInItsPlaceIsNeverPickedNorDropsThePick)
{
    Game.OpenEpisode("8");
    const auto mosaic = Game.Puzzle<Minigame_Episode_8>();
    // The results are dereferenced without a check, so the board must open with at least one tile
    // in its place and one out of it.
    const auto placed = *std::ranges::find_if(mosaic->Tiles, [](const auto& tile) { return tile->Check(); });
    const auto loose = *std::ranges::find_if(mosaic->Tiles, [](const auto& tile) { return !tile->Check(); });
    const auto tint = [](const auto& tile) { return tile->Owner()->template Get<Image>()->Tint; };
    EXPECT_EQ(tint(placed), Color::White);
    EXPECT_EQ(tint(loose), Episode_8_Tile::Red);

    Game.Tap(placed->Owner());
    EXPECT_FALSE(mosaic->Selected());
    EXPECT_FALSE(mosaic->Selection->IsActive());
    // With a tile picked, a tap on a placed one changes nothing: the pick and its frame stay where
    // they were.
    Game.Tap(loose->Owner());
    Game.Tap(placed->Owner());
    EXPECT_EQ(mosaic->Selected(), loose);
    EXPECT_TRUE(mosaic->Selection->IsActive());
    EXPECT_EQ(mosaic->Selection->LocalPosition(), loose->Owner()->LocalPosition());

    // The tile that lies where the picked one belongs goes home in its stead.
    const auto other =
        *std::ranges::find_if(mosaic->Tiles, [&](const auto& tile) { return tile->Position == loose->Solution; });
    Game.Tap(other->Owner());
    // The tint is read only after the swap has played out. The tile now counts as placed, so the
    // next tap on it must not pick it.
    Game.Wait(Episode_8_Tile::AnimTime + 0.1);
    EXPECT_EQ(tint(loose), Color::White);
    Game.Tap(loose->Owner());
    EXPECT_FALSE(mosaic->Selected());
}

TEST_F(Puzzles, ADiscSettlesOnTheNearestStepAndTurnsForwardPastAFullTurn)
{
    Game.OpenEpisode("12");
    const auto disc = Game.Puzzle<Minigame_Episode_12>()->Parts.front();
    // Six steps make 60 degrees each. The numbers in the table below hold only for a disc of that
    // size.
    ASSERT_EQ(disc->Sings.size(), 6u);
    // Turned by so many degrees from where it rests, it settles on that step.
    const std::pair<float, int> turns[] = {{-10, 0}, {-70, 5}, {130, 1}, {280, 0}};
    for (const auto& [degrees, step] : turns)
    {
        SCOPED_TRACE(degrees);
        // The turns add up: -70 from 0 is 290, nearest to 300 or step 5; 130 more is 430, or 70,
        // nearest to step 1; 280 from 60 is 340, nearest to 360 or step 0.
        MinigamePlayer::Turn(Game, disc->Owner(), {0, 100}, degrees);
        EXPECT_EQ(disc->Offset(), step);
        const float letGo = disc->Owner()->Angle;
        for (int frame = 0; frame < 70; ++frame)
        {
            Game.Step(1);
            // The nearest step is at most half a step away. A disc let go at 340 that ran back to
            // 0 instead of on to 360 would break this in some frame, though it would end at the
            // right place.
            EXPECT_LE(std::abs(disc->Owner()->Angle - letGo), disc->StepAngle() / 2 + 1);
        }
        // The angle may have gone past a full turn, so it is wrapped before it is compared.
        EXPECT_NEAR(Repeat(disc->Owner()->Angle, 360), disc->StepAngle() * float(step), 0.01);
    }
}
}
}
