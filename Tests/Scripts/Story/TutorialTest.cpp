/*
 * Drives the tutorial through a running shell and checks which step runs, where its light and
 * bubble fall, and what progress it leaves in the profile. Tests write a saved state into Profile
 * inside the OpenMap callback, then let the TutorialDialog host pick its step or ask it for one.
 * RunningStep names that step, while Profile::Data().Tutorial holds the number last recorded, so
 * the two are checked separately. Geometry is compared as rectangles at several window sizes,
 * because the layout shifts with the aspect ratio.
 */
#include "Scripts/App/Globals.h"
#include "Scripts/Features/CityQuests/CityQuestDialog.h"
#include "Scripts/Features/CityQuests/UIInventoryButton.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeDialog.h"
#include "Scripts/Shop/DailyChallenge/UIDailyChallengeButton.h"
#include "Scripts/Story/Conversation/MessageDialog.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/Story/Tutorial/TutorialSpotlight.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
namespace
{
std::string RunningStep()
{
    // An empty name stands for no running step, so a test can compare with "" instead of handling
    // a null step.
    const Ref<TutorialBase> step = TutorialDialog::Instance->RunningStep();
    return step ? step->Owner()->Name : "";
}

// A newcomer who lingers over a line of the first talk is told how to go on. The light and its bubble go by that line
// alone: the answer before it has shrunk away and must not stretch the light down to its corner.
TEST(ConversationSteps, TheTapHintLightsOnlyTheLineOnScreen)
{
    using Line = MessageDialog::BubbleName;
    const auto bubble = [](Line line) { return MessageDialog::Instance->Bubbles[std::size_t(line)]; };
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}})
    {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        ShellRun run({.Width = width, .Height = height});
        // A line counts as reached when its bubble is active, its animation has ended and input is
        // free. Tapping before that could be swallowed by the block, and the taps below would no
        // longer match the lines.
        const auto reach = [&](Line line) {
            return run.WaitUntil(
                [&] {
                    return MessageDialog::Instance->IsVisible() && bubble(line)->Owner()->IsActive() &&
                           !bubble(line)->Anim->IsPlaying() && !run.IsBlocked();
                },
                60);
        };
        // At 1280x720 this is (640, 640.8), low on the middle of the window. It scales with the
        // size, so the same relative spot is tapped in all three runs.
        const Vec2 anywhere(float(width) / 2, float(height) * 0.89f);
        // Kate's greeting and the player's answer are read at once; Kate's next line is not.
        ASSERT_TRUE(reach(Line::Left));
        run.Tap(anywhere);
        ASSERT_TRUE(reach(Line::Player));
        run.Tap(anywhere);
        ASSERT_TRUE(reach(Line::Left));
        // Kate's second line is left alone for longer than the hint's own delay, which is what
        // brings the step up.
        run.Wait(Globals::MessageNextCaptionWaitTime + 1);

        // The cast gives null for a step of another kind, so it is asserted before the overlay is
        // read through it.
        const auto step = TutorialDialog::Instance->RunningStep().As<TutorialSpotlight>();
        ASSERT_TRUE(step);
        const CustomImage& overlay = *step->CustomImage;
        // The light is drawn by the overlay and has no rectangle of its own to ask for; it is
        // rebuilt from the overlay's numbers so that it can be compared with the bubbles' world
        // rectangles.
        const Rect light = Rect::Around({overlay.DistanceX, overlay.DistanceY}, {overlay.Width, overlay.Height});
        const Rect line = bubble(Line::Left)->Owner()->WorldRect();
        EXPECT_TRUE(light.Contains(line.Center()));
        // The shrunk answer still has a place on screen. A light spread over both bubbles would
        // take in this centre as well as the one above.
        EXPECT_FALSE(light.Contains(bubble(Line::Player)->Owner()->WorldRect().Center()));
        const Rect note = step->BubbleRT->WorldRect();
        EXPECT_TRUE(note.Intersection(light).IsEmpty());
        // The note must leave the skip button uncovered too, not just the lit line.
        EXPECT_TRUE(note.Intersection(MessageDialog::Instance->SkipButton->Owner()->WorldRect()).IsEmpty());
        run.Tap(anywhere);
        run.Settle();
        EXPECT_EQ(Profile::Data().Tutorial, 1);
    }
}

TEST(DailyChallengeSteps, TheIntroductionDrawsAFreshDayAndHandsOverToTheWheel)
{
    ShellRun run;
    // The challenge starts out finished, with time on its timer and no games drawn. The three
    // checks on it below can therefore pass only if the introduction itself resets and refills it.
    run.OpenMap(1, [] {
        Profile::Data().Tutorial = int(TutorialName::LocationList);
        DailyChallengeData& challenge = Profile::DailyChallengeData();
        challenge.ChallengeState = DailyChallengeState::CompletedForGem;
        challenge.NextTimer = 5000;
        challenge.Configs.clear();
    });
    const Ref<TutorialDialog> host = TutorialDialog::Instance;
    // Steps shown this way do not move the Tutorial number: it is LocationList before the
    // introduction and still LocationList at the end of the test.
    host->ShowUnnumbered(host->DailyChallengeIntro);
    run.Settle();
    EXPECT_EQ(RunningStep(), "DailyChallengeIntro");
    EXPECT_TRUE(run.Shows("Every day the Captain posts a new challenge"));
    const DailyChallengeData& challenge = Profile::DailyChallengeData();
    EXPECT_EQ(challenge.ChallengeState, DailyChallengeState::NotPlayed);
    EXPECT_EQ(challenge.NextTimer, 0);
    EXPECT_EQ(challenge.Configs.size(), std::size_t(DailyChallengeData::GameCount));
    EXPECT_TRUE(EpisodeMapDialog::Instance->DailyChallengeButton->Owner()->IsActive());

    // Others wait their turn.
    host->Show(TutorialName::Rate);
    EXPECT_EQ(RunningStep(), "DailyChallengeIntro");

    run.Tap(Vec2(200, 360));
    run.Settle();
    // The tap leads to the wheel's step and not to Rate, although Rate was asked for while the
    // introduction was running.
    EXPECT_EQ(RunningStep(), "PeterTernerCasino");
    EXPECT_TRUE(MessageDialog::Instance->IsVisible());
    EXPECT_EQ(Profile::Data().Tutorial, int(TutorialName::LocationList));
}

TEST(DailyChallengeSteps, TheButtonsStepLightsItAndEndsAsItOpensTheChallenge)
{
    for (const int width : {1024, 1280})
    {
        // The narrow width is paired with 768 and the wide one with 720, giving a 4:3 and a 16:9
        // window.
        ShellRun run({.Width = width, .Height = width == 1024 ? 768 : 720});
        run.OpenMap();
        const Ref<TutorialDialog> host = TutorialDialog::Instance;
        host->ShowUnnumbered(host->DailyChallengeButton);
        run.Settle();
        // The step is held in a local because the host no longer names it after the tap, while its
        // owner still has to be checked for having gone dark.
        const auto step = host->RunningStep().As<TutorialSpotlight>();
        ASSERT_TRUE(step) << width;
        const Rect button = EpisodeMapDialog::Instance->DailyChallengeButtonCenterRT->WorldRect();
        const CustomImage& overlay = *step->CustomImage;
        const Rect light = Rect::Around({overlay.DistanceX, overlay.DistanceY}, {overlay.Width, overlay.Height});
        EXPECT_TRUE(light.Contains(button.Center())) << width;
        EXPECT_TRUE(light.Intersection(step->BubbleRT->WorldRect()).IsEmpty()) << width;
        EXPECT_FALSE(step->Caption->IsClipped()) << width;

        // Only the button takes taps.
        const std::vector<ScreenControl> reachable = run.Controls();
        // The size is asserted before front() is used, which needs a vector that is not empty.
        ASSERT_EQ(reachable.size(), 1u) << width;
        EXPECT_TRUE(reachable.front().Path.ends_with("/Challenge")) << reachable.front().Path;
        run.Tap(reachable.front().TapPoint);
        run.Settle();
        EXPECT_EQ(RunningStep(), "") << width;
        EXPECT_FALSE(step->Owner()->IsActive()) << width;
        EXPECT_TRUE(DailyChallengeDialog::Instance->IsVisible()) << width;
        EXPECT_EQ(Profile::Data().Tutorial, int(TutorialName::Share)) << width;
    }
}
}

// An examination saved before its step is: the restarted case file goes on to the suspects.
TEST(CaseFileSteps, AClueExaminedBeforeTheGameClosedLeadsOnToTheSuspects)
{
    ShellRun run;
    // The clue is already researched, but the number stands at JackClue, as if the game had closed
    // between the two. The host has to catch up from the clue count instead of asking for the
    // examination again.
    run.OpenMap(1, [] {
        Profile::Data().Tutorial = int(TutorialName::JackClue);
        Profile::JackData().Setup(4, 1);
        Profile::JackData().ResearchedClues = 1;
    });
    ASSERT_TRUE(run.TapControl("MetagameJack"));
    ASSERT_TRUE(run.WaitForScene("Jack"));
    run.Settle();
    EXPECT_EQ(RunningStep(), "JackSuspects");
    // The number names the last step done, not the one on screen: JackClueResearch is recorded
    // while JackSuspects is running.
    EXPECT_EQ(Profile::Data().Tutorial, int(TutorialName::JackClueResearch));
}

// The missing item may be bought before its steps come; with it in hand they lead straight to handing it over, and
// without it the last step waits.
TEST(QuestSteps, TheItemInHandLeadsStraightToTheFinishButton)
{
    // Done is the number in the save and Held says whether the item is owned. Running and
    // DoneAfter are the step and the number expected once the map is open.
    struct Case
    {
        TutorialName Done;
        bool Held;
        const char* Running;
        TutorialName DoneAfter;
    };
    // In the first case the item is held, so the host passes over CityQuestSelectLocation, records
    // it and runs CityQuestComplete. In the second that number is already recorded but the item is
    // missing, so nothing runs and the number stays.
    for (const Case& each :
         {Case{TutorialName::CityQuestButton, true, "CityQuestComplete", TutorialName::CityQuestSelectLocation},
          Case{TutorialName::CityQuestSelectLocation, false, "", TutorialName::CityQuestSelectLocation}})
    {
        ShellRun run;
        run.OpenMap(1, [&each] {
            // The quest is generated while the number is IntroCityQuest, and the case's own number
            // is written afterwards. Keep this order: the last write is the progress the map opens
            // with.
            Profile::Data().Tutorial = int(TutorialName::IntroCityQuest);
            Profile::CityQuestsData().GenerateTutorialQuest();
            Profile::Data().Tutorial = int(each.Done);
            if (each.Held)
                Profile::GiveInventoryItem(1);
        });
        EXPECT_EQ(RunningStep(), each.Running) << int(each.Done);
        EXPECT_EQ(Profile::Data().Tutorial, int(each.DoneAfter)) << int(each.Done);
        // The quest window opens by itself when the item is held and stays shut otherwise.
        EXPECT_EQ(CityQuestDialog::Instance->IsVisible(), each.Held) << int(each.Done);
        if (!each.Held)
            continue;
        const std::vector<ScreenControl> reachable = run.Controls();
        // With the step running, one control is left within reach, and tapping it hands the item
        // over.
        ASSERT_EQ(reachable.size(), 1u);
        run.Tap(reachable.front().TapPoint);
        run.Settle();
        EXPECT_EQ(Profile::Data().Tutorial, int(TutorialName::CityQuestComplete));
    }
}

// The bubble leaves in view what the case is and what it wants: its story and all four things, then the title of the
// places where the missing one may be.
TEST(QuestSteps, TheBubbleLeavesTheCaseAndWhatItWantsInView)
{
    // ASSERT_TRUE returns from this lambda alone, so after a failure the test goes on at the
    // caller. The width is passed in to tell the two window sizes apart in the messages.
    const auto expectClear = [](const std::vector<Node>& shown, int width) {
        const auto step = dynamic_cast<TutorialSpotlight*>(TutorialDialog::Instance->RunningStep().Get());
        ASSERT_TRUE(step);
        const Rect bubble = step->BubbleRT->WorldRect();
        for (const Node& object : shown)
            EXPECT_TRUE(bubble.Intersection(object->WorldRect()).IsEmpty()) << object->Name << " at " << width;
    };
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768)})
    {
        ShellRun run({.Width = width, .Height = height});
        run.OpenMap(1, [] {
            Profile::Data().Tutorial = int(TutorialName::IntroCityQuest);
            Profile::CityQuestsData().GenerateTutorialQuest();
            Profile::Data().Tutorial = int(TutorialName::CityQuestButton);
        });
        run.Settle();
        const Ref<CityQuestDialog> window = CityQuestDialog::Instance;
        // The list is gathered from the open window, so the check follows whatever number of
        // things the quest wants.
        std::vector<Node> shown = {window->Description->Owner()};
        for (const auto& wanted : window->InventoryButtons)
            shown.push_back(wanted->Owner());
        expectClear(shown, width);

        const std::vector<ScreenControl> missing = run.Controls();
        // The sole control in reach is the missing thing's button; tapping it turns the window to
        // the places checked below.
        ASSERT_EQ(missing.size(), 1u);
        run.Tap(missing.front().TapPoint);
        run.Wait(3);
        expectClear({window->Title->Owner(), window->ItemDescription->Owner()}, width);
    }
}

TEST(TutorialHost, TheRatingComesBackUntilGrantedAndCountsNothing)
{
    ShellRun run;
    run.OpenMap(1, [] { Profile::Data().Rated = false; });
    const Ref<TutorialDialog> host = TutorialDialog::Instance;
    // The refusal has to come first: once the rating is granted, Rate no longer shows at all.
    for (const bool rate : {false, true})
    {
        host->Show(TutorialName::Rate);
        EXPECT_EQ(RunningStep(), "Rate") << rate;
        // The comma drops the result of TapControl and returns whether the box is up. The talk is
        // thus tapped through however many lines it has, and a tap that finds no button is no
        // failure.
        ASSERT_TRUE(run.WaitUntil(
            [&run] { return run.TapControl("MessageDialog/Next"), MessageBoxDialog::Instance->IsVisible(); }));
        run.Settle();
        ASSERT_TRUE(run.TapControl(rate ? "Buttons/OK" : "Frame/Close"));
        run.Settle();
        EXPECT_EQ(RunningStep(), "") << rate;
        EXPECT_EQ(Profile::Data().Rated, rate);
        // Refused or granted, the rating leaves the same number behind.
        EXPECT_EQ(Profile::Data().Tutorial, int(TutorialName::Share));
    }
    // Rated is true now, so asking again starts neither a step nor a talk.
    host->Show(TutorialName::Rate);
    EXPECT_EQ(RunningStep(), "");
    EXPECT_FALSE(MessageDialog::Instance->IsVisible());

    // A name that no step has is reported to the story at once; here no record waits for it.
    host->Show(std::vector<std::string>{"Tutorial", "Nope"});
    EXPECT_EQ(run.TakeErrors(), (std::vector<std::string>{"Could not find tutorial <Nope>", "No action executed"}));
    EXPECT_EQ(RunningStep(), "");
}
}
