/*
 * Pictures are searched, matched and put together through taps, drags and the wheel, and score,
 * misses, hints and clock are compared with what the rules should give. Most tests select a mode,
 * which returns its config for changes, then open the play and start it. Points to tap come from
 * GameProbe, while HogScene and the dialogs of the modes tell what is listed and shown.
 * Configuration and daily progress are shared state, so a test that depends on them sets them
 * before it opens the play. Scores rise with a combo, so the order and the pace of finds matter.
 */
#include "Engine/Core/Strings.h"
#include "Engine/Input/Input.h"
#include "PlayRun.h"
#include "Scripts/App/Containers/BitArray.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Config/LocationConfig.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/Hud/GameHogLayout.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Modes/GameCardsDialog.h"
#include "Scripts/Play/Modes/GameDifferencesDialog.h"
#include "Scripts/Play/Modes/GameHogDialog.h"
#include "Scripts/Play/Modes/GameMozaicDialog.h"
#include "Scripts/Play/Picture/HogGroup.h"
#include "Scripts/Play/Picture/HogLocalizationConfig.h"
#include "Scripts/Play/Picture/HogScene.h"
#include "Scripts/Play/Picture/HogWorld.h"
#include "Scripts/Play/Picture/PhotoshopHog.h"
#include "Scripts/Play/Windows/BlockDialog.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/Story/Tutorial/TutorialSpotlight.h"
#include "Scripts/UI/Localization/TextTable.h"
#include "Tests/Support/GameProbe.h"
#include "Tests/Support/Harness.h"

namespace Lanternfold
{
using Mode = LocationGameType;

namespace
{
// Slots without an item are skipped, so a position in the result matches a slot only while no slot
// before it is empty.
std::vector<std::string> Listed()
{
    std::vector<std::string> ids;
    for (const auto& item : HogScene::Instance->UIItems())
        if (item)
            ids.push_back(item->ID);
    return ids;
}

// Looks at the item's own switch and not at its parents, so the answer does not depend on whether
// the picture around it is active.
bool IsShown(Ref<HogWorld> world, std::string_view id)
{
    return world->GetItem(id)->Owner()->IsActiveSelf();
}

LocationVariantConfig& Variant()
{
    // The configuration is handed out as const, and the tests need to write to it. The change is
    // made in the shared config itself, so later plays see it until it is set back to empty. The
    // location must have been selected first, because its variant index is read from the profile.
    return const_cast<LocationVariantConfig&>(DataBase::Instance->GetLocationConfig("Office", "detective_room")
                                                  ->GetVariant(Profile::Location()->VariantIndex));
}
}

TEST(Search, EveryModeIsWonByInputOnEveryShapeOfScreen)
{
    for (const auto& [width, height] : PlayRun::Screens)
    {
        PlayRun game(width, height);
        for (const bool flashlight : {false, true})
        {
            for (const Mode mode : {Mode::Words, Mode::WordsShuffle, Mode::Icons, Mode::Differences, Mode::Mozaic,
                                    Mode::Cards, Mode::Pairs})
            {
                SCOPED_TRACE(Format("{0} at {1}x{2}, flashlight {3}", mode, width, height, flashlight));
                // Pairs are played through a daily stage and not through a location of the map, so
                // they are opened in their own way.
                if (mode == Mode::Pairs)
                    game.OpenDailyStage(mode, flashlight);
                else
                {
                    game.Select(mode).TypeConfig.Flashlight = flashlight;
                    Plays::Open(game);
                }
                ASSERT_TRUE(game.Win());
                EXPECT_EQ(game.Play()->MissclickCount(), 0);
            }
        }
    }
}

TEST(Search, DrawsByDifficultyAndKeepsToTheVariant)
{
    PlayRun game;
    game.Select(Mode::Icons).BaseConfig.RequiredItems = {3, 2, 0, 0, 0};
    // Starts from a variant without special rules, so that only the difficulty decides what is
    // drawn.
    Variant() = {};
    Plays::Open(game);
    std::array<std::vector<std::string>, 5> byDifficulty;
    std::array<int, 5> listed{};
    for (const auto& group : HogScene::Instance->World->Groups)
    {
        if (!group->IsItem())
            continue;
        byDifficulty[group->Difficulty()].push_back(group->Name());
        // A group takes part in the search when its collision is on; the flag counts as 0 or 1.
        listed[group->Difficulty()] += group->EnableCollision;
        // Difficulties that the rules ask nothing of are hidden. Items of the other two stay in
        // the picture even if they are not listed.
        EXPECT_EQ(group->Owner()->IsActive(), group->Difficulty() < 2);
    }
    EXPECT_EQ(listed, (std::array{3, 2, 0, 0, 0}));

    // The clue comes from difficulty 4, which the rules never ask for, so it can only be listed
    // because it is obligatory.
    const std::string decoy = byDifficulty[0][0], invisible = byDifficulty[0][1], clue = byDifficulty[4][0];
    Variant() = {.NonInteractable = {decoy}, .Obligatory = {clue, invisible, "unknown"}, .Invisible = {invisible}};
    Plays::Open(game);
    game.ExpectErrors("Wrong item Obligatory");
    // The obligatory clue takes one of the five places and does not add a sixth.
    EXPECT_EQ(HogScene::Instance->TotalItems(), 5);
    EXPECT_TRUE(Contains(Listed(), clue));
    EXPECT_FALSE(Contains(Listed(), decoy));
    // An item that cannot be interacted with is still drawn, while an invisible one is gone even
    // though it is also named as obligatory.
    EXPECT_TRUE(IsShown(HogScene::Instance->World, decoy));
    EXPECT_FALSE(IsShown(HogScene::Instance->World, invisible));
    EXPECT_TRUE(game.Win());

    // Rules that the picture cannot meet leave a shorter, or a longer, play.
    Variant() = {};
    // Only the first difficulty is given and the rest become zero. Asking for 99 reports an error
    // and lists all there are.
    game.Select(Mode::Words).BaseConfig.RequiredItems = {99};
    Plays::Open(game);
    game.ExpectErrors("items of difficulty 0");
    EXPECT_EQ(HogScene::Instance->TotalItems(), CountOf(byDifficulty[0]));
    // Two obligatory items against one required: both are listed, and the mismatch is reported.
    Variant().Obligatory = {byDifficulty[3][0], byDifficulty[4][0]};
    game.Select(Mode::Words).BaseConfig.RequiredItems = {1};
    Plays::Open(game);
    game.ExpectErrors("1 is not equal to 2");
    EXPECT_TRUE(game.Win());
}

TEST(Search, TheFirstPlayListsTheTutorialsItemsFirst)
{
    PlayRun game;
    Profile::Data().Tutorial = 1;
    game.Select(Mode::Words);
    // Set after Select, which makes this location the current one.
    Profile::Location()->VariantIndex = 1;
    Plays::Open(game);
    EXPECT_EQ(Listed().at(0), "coffee_pot");
    EXPECT_EQ(Listed().at(1), "snow_globe");
}

TEST(Search, HitTestFollowsTheMaskAndLeavesOutTheFarEdges)
{
    PlayRun game;
    Ref<HogGroup> group;
    game.Open([&](Node root) { group = root->AddChild("thing")->Add<HogGroup>(); });
    // Bits 0 and 3 of a mask two wide lie at opposite corners of the two-by-two field; the other
    // two are clear.
    BitArrayN mask(4);
    mask.Set(0, true);
    mask.Set(3, true);
    group->SetHitData(PhotoshopHog::CollisionType::Pixel, mask, 2, {{10, 10}, {13, 12}});
    // The point lies on a set bit, and still nothing is hit while collision is off.
    EXPECT_FALSE(group->Check({10, 10}));
    group->EnableCollision = true;
    // The mask is stretched over a rectangle 3 by 2. At (11.5, 10), half the width along the first
    // row, the second column begins, and its bit is clear. The points with x = 13 or y = 12 lie on
    // the far edges and are outside.
    const std::pair<Vec2, bool> cases[] = {{{10, 10}, true},    {{11.5f, 10}, false}, {{11, 11}, true},
                                           {{12.5f, 11}, true}, {{13, 11}, false},    {{11, 12}, false}};
    for (const auto& [point, hit] : cases)
        EXPECT_EQ(group->Check(point), hit) << point.x << " " << point.y;
}

TEST(Search, ScramblingSwapsWholeLettersWithinEachWord)
{
    // These letters take more than one byte in UTF-8, so swapping bytes would tear them apart. The
    // words keep their order, and the single letter has nothing to swap with.
    EXPECT_EQ(HogLocalizationConfig::Shuffle("да я 時計", 3), "ад я 計時");
    const std::string scrambled = HogLocalizationConfig::Shuffle("abcdefgh", 9);
    int moved = 0;
    // One byte per letter here, so the index tells which letter stood there before. Two of the
    // eight must stay where they are.
    for (int index = 0; index < 8; ++index)
        moved += scrambled[index] != 'a' + index;
    EXPECT_EQ(moved, 6);
}

TEST(Search, ScoresCombosThatFadeStepByStepAndEndWithAMiss)
{
    PlayRun game;
    // Twelve items, because the test needs nine finds and the play must not be won before the last
    // of them.
    game.Select(Mode::Words).BaseConfig.RequiredItems = {4, 4, 4, 0, 0};
    game.OpenAndStart();
    EXPECT_EQ(GameHogDialog::Instance->Layout->Score->Text(), "");
    // Returns what a single find added, so the multiplier can be read off without knowing the
    // total.
    const auto find = [&] {
        const int before = game.Play()->Score();
        game.Find();
        return game.Play()->Score() - before;
    };
    // The step is 1500 and stops growing at six times that, so the seventh find brings 9000 like
    // the sixth. Together they make 40 500.
    for (const int points : {1500, 3000, 4500, 6000, 7500, 9000, 9000})
        EXPECT_EQ(find(), points);
    EXPECT_EQ(Profile::AchievementsData().Get(AchievementType::GetMaxBonus).Amount, 1);
    // In 5.5 seconds the multiplier drops by two steps, from x6 to x4. The next find raises it
    // again before it scores: 5 * 1500 = 7500.
    game.Wait(2 + 3 + 0.5);
    EXPECT_TRUE(game.Shows("x4"));
    EXPECT_TRUE(game.Shows("40 500"));
    // Those finds came faster than the slots could turn.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(GameHogDialog::Instance->Layout->Items[slot]->Caption->Text(),
                  TextTable("Items").Get(Listed().at(slot)));
    EXPECT_EQ(find(), 7500);
    game.Miss();
    // After a miss the combo begins anew, at the points of a first find.
    EXPECT_EQ(find(), 1500);
}

TEST(Search, FourQuickMissesLockThePictureWhileTheClockRuns)
{
    PlayRun game;
    game.Select(Mode::Words);
    game.OpenAndStart();
    // Three misses, a pause of 3.1 seconds, then four more. The pause makes the fourth miss the
    // first of a new run, so the lock may come only after the seventh; it is checked to be absent
    // before each one.
    for (int miss = 0; miss < 7; ++miss)
    {
        EXPECT_FALSE(BlockDialog::Instance->IsVisible());
        game.Wait(miss == 3 ? 3.1 : 0);
        game.Miss();
    }
    const float left = game.Play()->TimeLeft();
    // A tap on an item scores nothing under the lock. Five seconds later the same tap counts, and
    // the clock has lost those five seconds.
    game.Find();
    EXPECT_EQ(game.Play()->Score(), 0);
    game.Wait(5);
    EXPECT_NEAR(game.Play()->TimeLeft(), left - 5, 0.2);
    game.Find();
    EXPECT_EQ(game.Play()->Score(), 1500);
}

TEST(Search, ZoomsAboutTheFingersAndAHintZoomsOut)
{
    PlayRun game;
    game.Select(Mode::Words);
    game.OpenAndStart();
    const auto controller = GameHogDialog::Instance->Layout->Controller;
    const auto camera = controller->CameraWorld;
    // At full size there is nothing to either side, so a drag must leave the camera where it is.
    game.Drag({500, 300}, {400, 500});
    EXPECT_NEAR(glm::length(camera->Owner()->Position), 0, 0.01);

    // Input counts y from the top and the camera from the bottom: 720 - 300 = 420, so this is the
    // point under the pointer. It must stay there while the wheel zooms.
    const Vec2 held = camera->ScreenToWorld({400, 420});
    game.Move(0, {400, 300});
    game.Wheel(4);
    EXPECT_FLOAT_EQ(camera->OrthographicSize, 568);
    EXPECT_NEAR(glm::distance(camera->ScreenToWorld({400, 420}), held), 0, 0.1);

    game.Press(1, {400, 300});
    game.Press(2, {600, 300});
    // Each of the two moves spreads the fingers by 36 pixels and multiplies the size by 0.9: 568,
    // then 511.2, then about 460.
    game.Move(2, {636, 300});
    game.Move(1, {364, 300});
    EXPECT_NEAR(camera->OrthographicSize, 568 * 0.9 * 0.9, 0.1);
    // Spread much further, the zoom stops at its limit of 0.5, and none of the gestures so far has
    // counted as a miss.
    game.Move(2, {900, 300});
    game.Release(1);
    game.Release(2);
    EXPECT_EQ(controller->Zoom(), 0.5f);
    EXPECT_EQ(game.Play()->MissclickCount(), 0);

    const int hints = Profile::Hints();
    game.Choose(game.Play(), "Hint");
    EXPECT_EQ(Profile::Hints(), hints - 1);
    EXPECT_EQ(controller->Zoom(), 1);
    // Zoomed in again, so the win has to work with items that lie outside the view.
    game.Wheel(20);
    EXPECT_TRUE(game.Win());
}

TEST(Search, TheZoomStepsSpeakOverThePictureAndLeaveTheListAndTheHintInView)
{
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}})
    {
        // German is used for the texts, which have to fit into the bubble without being cut off.
        PlayRun game(width, height, "de");
        // Puts the tutorial at the hint step, after which the two zoom steps are due.
        Profile::Data().Tutorial = int(TutorialName::HogTakeHint);
        game.Select(Mode::Words);
        game.OpenAndStart();
        const Ref<GameHogLayout> layout = GameHogDialog::Instance->Layout;
        // Each step is paired with the wheel turn that completes it: forward to zoom in, far back
        // to zoom out.
        for (const auto& [step, notches] : {std::pair{TutorialName::HogZoomIn, 4}, {TutorialName::HogZoomOut, -20}})
        {
            const auto running = TutorialDialog::Instance->RunningStep().As<TutorialSpotlight>();
            ASSERT_TRUE(running && running->Owner()->Name == EnumName(step)) << width;
            game.Settle();
            const Rect bubble = running->BubbleRT->WorldRect();
            // The bubble must not cover any of these three, whichever shape the screen has.
            for (const Node& control : {layout->WordPanel, layout->HintButton->Owner(), layout->ScorePanel})
                EXPECT_TRUE(bubble.Intersection(control->WorldRect()).IsEmpty()) << width << " " << control->Name;
            EXPECT_FALSE(running->Caption->IsClipped()) << width;
            game.Move(0, {400, 400});
            game.Wheel(float(notches));
            game.Wait(2);
        }
        EXPECT_EQ(Profile::Data().Tutorial, int(TutorialName::HogZoomOut));
    }
}

TEST(Search, InTheDarkOnlyATapInsideTheLightCounts)
{
    PlayRun game;
    game.Select(Mode::Words).TypeConfig.Flashlight = true;
    game.OpenAndStart();
    // The first tap in the dark only moves the light there. The second falls inside it and is a
    // real miss.
    game.Miss();
    EXPECT_EQ(game.Play()->MissclickCount(), 0);
    game.Miss();
    EXPECT_EQ(game.Play()->MissclickCount(), 1);

    // A hint brings the light as well, so the next tap scores without one spent on lighting the
    // item.
    game.Choose(game.Play(), "Hint");
    game.Find();
    EXPECT_EQ(game.Play()->Score(), 1500);
}

// A finger's first tap in the dark only brings the light; the mouse has brought it already.
TEST(Search, AMouseCarriesTheLightSoAClickOnWhatIsLitCountsAtOnce)
{
    PlayRun game;
    game.Select(Mode::Words).TypeConfig.Flashlight = true;
    game.OpenAndStart();
    const Ref<HogFlashlight> light = GameHogDialog::Instance->Layout->Controller->Flashlight;
    // Finds an item outside the light and gives its point on the screen. If there is none, the
    // failure is recorded and a dummy point is returned so that the test can end.
    const auto dark = [&] {
        for (const ScreenTarget& target : GameProbe::Targets())
            if (!light->InRadius(Harness::FromScreen(target.Point), 1))
                return target.Point;
        ADD_FAILURE() << "Every item is lit.";
        return Vec2(0);
    };

    const int finger = 1;
    game.Press(finger, dark());
    game.Release(finger);
    EXPECT_EQ(game.Play()->Score(), 0);

    // Asked for again, because the finger has moved the light and the item it tapped is now lit.
    const Vec2 target = dark();
    // The mouse arrives from 200 pixels away, so the light must follow its movement before any
    // button is pressed.
    game.Move(Input::MouseId, target + Vec2(0, 200));
    game.Move(Input::MouseId, target);
    const Vec2 pointed = LocationAPI::Instance->CameraWorld->ScreenToWorld(Harness::FromScreen(target));
    // The light is not centred on the pointer but shifted by its Offset.
    EXPECT_NEAR(glm::distance(light->Center(), pointed + light->Offset), 0, 0.01);
    game.Tap(target);
    EXPECT_EQ(game.Play()->Score(), 1500);
}

TEST(Search, WhileTheSidePanelSlidesAwayThePictureKeepsUpWithIt)
{
    PlayRun game(2520, 1080);
    game.Select(Mode::Words);
    game.OpenAndStart();
    ASSERT_TRUE(game.Win());
    const Ref<Camera> camera = LocationAPI::Instance->CameraWorld;
    const Node cover = GameHogDialog::Instance->Layout->Owner()->Find("Cover");
    for (int frame = 0; frame < 150; ++frame)
    {
        // The viewport is a fraction of the window, so it is turned into pixels to be compared
        // with the panel's edge.
        const float pictureEnd = camera->Viewport.Max.x * 2520;
        // If the panel's left edge ran ahead of the picture's right one by more than a pixel, a
        // gap would show between them in that frame.
        ASSERT_LE(Harness::WindowPoint(cover->WorldRect().Min).x, pictureEnd + 1) << frame;
        game.Step();
    }
    EXPECT_EQ(camera->Viewport.Max.x, 1);
}

TEST(Search, ADifferenceIsOnlyInThePictureThatShowsIt)
{
    PlayRun game;
    game.Select(Mode::Differences);
    game.OpenAndStart();
    // The two flags must differ: a difference drawn in both pictures, or in neither, could not be
    // found.
    for (const std::string& id : Listed())
        EXPECT_NE(IsShown(HogScene::Instance->World, id), IsShown(HogScene::Instance->World2, id));
    // Arrows at both edges of both pictures say that there is more to either side.
    const Ref<GameDifferencesDialog> dialog = GameDifferencesDialog::Instance;
    const auto shown = [](const std::vector<Node>& arrows) {
        return std::ranges::count_if(arrows, [](const Node& arrow) { return arrow->IsActive(); });
    };
    // The counts are signed and as wide as a long here, hence the suffix; std::pair compares only
    // with matching types in EXPECT_EQ.
    EXPECT_EQ(std::pair(shown(dialog->MoreToTheLeft), shown(dialog->MoreToTheRight)), std::pair(2l, 2l));

    game.Drag({900, 300}, {800, 300});
    // The drag is made over one picture, yet both cameras must stand at the same place afterwards.
    EXPECT_GT(LocationAPI::Instance->CameraWorld->Owner()->Position.x, 200);
    EXPECT_EQ(LocationAPI::Instance->CameraWorld->Owner()->Position,
              LocationAPI::Instance->CameraWorld2->Owner()->Position);
    const Vec2 point = GameProbe::Targets().at(0).Point;
    // The pictures are 640 pixels wide each, so this is the same spot in the other one, where the
    // item is not drawn. It counts as a miss, and the item stays to be found.
    game.Tap(point + Vec2(point.x < 640 ? 640 : -640, 0));
    EXPECT_EQ(game.Play()->MissclickCount(), 1);
    game.Tap(point);
    EXPECT_EQ(game.Play()->Score(), 1500);

    // Dragged to the right end, only the arrows to the left remain.
    game.Drag({1200, 300}, {100, 300});
    EXPECT_EQ(std::pair(shown(dialog->MoreToTheLeft), shown(dialog->MoreToTheRight)), std::pair(2l, 0l));
}

TEST(Search, AWrongHalfDropsTheChosenOneAndAWonStageCarriesTheClockOn)
{
    PlayRun game;
    // The daily progress is static, so it is set back; the wait for stage 1 below needs to begin
    // at stage 0.
    DailyChallengeData::Restart();
    game.OpenDailyStage(Mode::Pairs);
    game.Start();
    const auto& groups = HogScene::Instance->World->Groups;
    // PlayRun pairs groups 1 to 16 into eight pairs and the stage asks for five. The three hidden
    // groups match the three pairs left over.
    EXPECT_EQ(std::ranges::count_if(groups, [](const auto& group) { return !group->Owner()->IsActive(); }), 3);

    const auto targets = GameProbe::Targets();
    game.Tap(targets.at(0).Point);
    // Targets 0 and 2 are halves of different pairs. The miss also clears the first choice, so the
    // next tap starts a new pair.
    game.Tap(targets.at(2).Point);
    EXPECT_EQ(game.Play()->MissclickCount(), 1);
    EXPECT_FALSE(GameHogDialog::Instance->FirstItem());

    // The stage keeps the score without showing it.
    const Ref<GameHogLayout> layout = GameHogDialog::Instance->Layout;
    EXPECT_FALSE(layout->ScorePanel->IsActive());
    EXPECT_FALSE(layout->Bonus->Owner()->IsActive());
    ASSERT_TRUE(game.Win());
    EXPECT_EQ(game.Play()->Score(), 1000 + 2000 + 3000 + 4000 + 5000);
    EXPECT_EQ(game.Play()->TimeBonus(), 0);
    // The time is read right after the win. It must reach the next stage unchanged, although the
    // change of stage itself takes a while. What was used is counted from the stage's 120 seconds.
    const float left = game.Play()->TimeLeft();
    ASSERT_TRUE(game.WaitUntil([] { return DailyChallengeData::Stage == 1; }));
    EXPECT_EQ(DailyChallengeData::RemainingTime, left);
    EXPECT_NEAR(DailyChallengeData::UsedTime, 120 - left, 0.01);
}

TEST(Mozaic, ADropThatLeavesTheCardAwayFromHomeIsAMiss)
{
    PlayRun game;
    auto& rules = game.Select(Mode::Mozaic).BaseConfig;
    rules.MozaicRowCount = 1;
    // A field of one by seven is not accepted. It is reported, and the play goes on with twelve
    // cards.
    rules.MozaicColumnCount = 7;
    game.OpenAndStart();
    game.ExpectErrors("Wrong card field size");
    const auto cards = GameMozaicDialog::Instance->Cards();
    ASSERT_EQ(cards.size(), 12u);
    // If a card began at home, Remaining would not start from twelve.
    EXPECT_TRUE(std::ranges::none_of(cards, [](const auto& card) { return card->IsPlaced(); }));

    const auto at = [](const auto& card) { return Harness::WindowPoint(card->Owner()->WorldPosition()); };
    const Vec2 before = at(cards[0]);
    // The corner is no place for a card, so it slides back, and the drop counts as a miss.
    game.Drag(before, {5, 5});
    game.Settle();
    EXPECT_NEAR(glm::distance(at(cards[0]), before), 0, 0.01);
    EXPECT_EQ(game.Play()->MissclickCount(), 1);

    // The other card scores all the same.
    const auto dragged = *std::ranges::find_if(
        cards, [&](const auto& card) { return cards[card->CurrentIndex]->CurrentIndex != card->Index(); });
    // The target is the card whose home is the place the dragged one lies on. The swap sends that
    // card home, so Remaining drops to 11. The dragged one was picked so that its new place is not
    // its own home, which makes the drop a miss.
    game.Drag(at(dragged), at(cards[dragged->CurrentIndex]));
    game.Settle();
    EXPECT_EQ(game.Play()->MissclickCount(), 2);
    EXPECT_EQ(game.Play()->Remaining(), 11);

    game.Choose(game.Play(), "Hint");
    // A hint may bring home one card or two, so only a drop is expected.
    EXPECT_LT(game.Play()->Remaining(), 11);
    EXPECT_EQ(game.Play()->MissclickCount(), 2);
}

TEST(Cards, AHintWaitsUntilAWrongPairIsDownAgain)
{
    PlayRun game;
    auto& rules = game.Select(Mode::Cards).BaseConfig;
    // Nine places cannot be filled with pairs, so eight cards are dealt, which makes four pairs.
    rules.CardsRowCount = rules.CardsColumnCount = 3;
    game.OpenAndStart();
    const auto cards = GameCardsDialog::Instance->Cards();
    ASSERT_EQ(cards.size(), 8u);
    game.Tap(cards[0]->Owner());
    // Takes the second card, or the third if the second matches the first, so the pair is wrong
    // whatever the deal.
    game.Tap(cards[cards[1]->Index == cards[0]->Index ? 2 : 1]->Owner());
    ASSERT_TRUE(game.WaitUntil([&] { return game.Play()->MissclickCount() == 1; }));

    const int hints = Profile::Hints();
    game.Choose(game.Play(), "Hint");
    // The hint is refused while the wrong pair still lies open, and nothing is paid for it. Choose
    // then settles, so the second try finds the cards down.
    EXPECT_EQ(Profile::Hints(), hints);
    game.Choose(game.Play(), "Hint");
    EXPECT_EQ(game.Play()->Remaining(), 3);
    // With a single card open a hint is accepted and completes a pair. Of three tries, two were
    // paid for.
    game.Tap((*std::ranges::find_if(cards, [](const auto& card) { return card->IsInteractable(); }))->Owner());
    game.Settle();
    game.Choose(game.Play(), "Hint");
    EXPECT_EQ(game.Play()->Remaining(), 2);
    EXPECT_EQ(Profile::Hints(), hints - 2);
}
}
