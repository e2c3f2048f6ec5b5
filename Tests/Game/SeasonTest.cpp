#include "GameRun.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/Story/Tutorial/TutorialSpotlight.h"

namespace Lanternfold
{
namespace
{
TEST(LongSeason, ANewPlayerFinishesItWithoutBuyingOrGrinding)
{
    GameRun run;
    std::set<std::string> faults;
    run.Player.MovingEvent.Add([&] {
        for (const ScreenText& text : run.Texts())
            if (text.Clipped || text.Text.find("<not found>") != text.Text.npos)
                faults.insert(text.Path + ": " + text.Text);
    });
    Profile::DiamondsChangedEvent.Add(&run, [&](int before, int after, const std::string& reason, const std::string&) {
        if (after < before)
            faults.insert("Diamonds were spent on " + reason);
    });

    ASSERT_TRUE(run.PlaysTo(12, 131));
    EXPECT_EQ(faults, std::set<std::string>());
    EXPECT_LE(run.Player.LongestGate(), 10);
    EXPECT_EQ(Profile::Data().Tutorial, int(TutorialName::Share));
    EXPECT_EQ(Profile::Data().PaidTotal, 0);
}

TEST(FirstEpisode, IsPlayedFromTheOpeningVideoToItsSplash)
{
    GameRun run;
    EXPECT_TRUE(run.PlaysTo(1, 65));
}

TEST(LongFirstEpisode, GoesOnAfterAKillAtEveryRecord)
{
    GameRun run;
    while (!Profile::ActiveEpisode().Completed())
    {
        ASSERT_TRUE(run.PlaysOn(1));
        const auto reached = GameRun::Place();
        run.Launch();
        ASSERT_TRUE(run.WaitUntil(Profile::Exists));
        ASSERT_EQ(GameRun::Place(), reached);
    }
}

int RunningStep()
{
    const Ref<TutorialDialog> host = TutorialDialog::Instance;
    return host && host->RunningStep() ? int(ParseEnum<TutorialName>(host->RunningStep()->Owner()->Name).value()) : 0;
}

class LongTutorial : public testing::TestWithParam<int>
{
};

TEST_P(LongTutorial, LightsEachControlAndKeepsItsCaptionClearOfIt)
{
    GameRun run({.Width = GetParam(), .Height = 768, .Locale = "de"});
    std::set<int> seen;
    run.Player.MovingEvent.Add([&seen] {
        seen.insert(RunningStep());
        const auto step = RunningStep() ? TutorialDialog::Instance->RunningStep().As<TutorialSpotlight>() : nullptr;
        if (!step || !step->Owner()->IsActive() || step->Anim->IsPlaying())
            return;
        const CustomImage& overlay = *step->CustomImage;
        const Rect light = Rect::Around({overlay.DistanceX, overlay.DistanceY}, {overlay.Width, overlay.Height});
        EXPECT_TRUE(light.Intersection(step->BubbleRT->WorldRect()).IsEmpty()) << step->Owner()->Name;
        // On a narrow screen the quest window leaves no room beside the missing item, and its story is covered.
        const bool crowded = GetParam() == 1024 && RunningStep() == int(TutorialName::CityQuestDialog);
        for (const Node& control : step->KeepClear)
            EXPECT_TRUE(crowded || !control->IsActive() ||
                        control->WorldRect().Intersection(step->BubbleRT->WorldRect()).IsEmpty())
                << step->Owner()->Name << " over " << control->Name;
        EXPECT_TRUE(!step->Hand->IsActive() || light.Contains(step->Hand->WorldPosition())) << step->Owner()->Name;
        EXPECT_FALSE(step->Caption->IsClipped()) << step->Owner()->Name;
    });
    std::vector<std::string> reported;
    CustomAnalytics::LogEvent.Add(&run, [&](const std::string& name, const std::vector<std::string>& values) {
        if (name == CustomAnalytics::TutorialStep)
            reported.push_back(values.at(1));
    });
    ASSERT_TRUE(run.PlaysTo(3, 0));
    // The quest's last step is reached once, when the search has been won.
    EXPECT_EQ(std::ranges::count(reported, ToText(int(TutorialName::CityQuestComplete) - 1)), 1);
    // A quick reader never sees step 1, nor the two on zooming.
    EXPECT_EQ(seen, (std::set{0,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                              18, 19, 20, 21, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}));
}

INSTANTIATE_TEST_SUITE_P(Widths, LongTutorial, testing::Values(1024, 1366));

// A quit saves the step before; a kill falls back to the last save.
class LongInterruptedTutorial : public testing::TestWithParam<bool>
{
};

TEST_P(LongInterruptedTutorial, CanBePlayedOnFromEveryStep)
{
    GameRun run;
    const auto finished = [] { return Profile::Data().ActiveEpisodeIndex == 3; };
    std::set<int> interrupted{0};
    ASSERT_TRUE(run.WaitUntil([&run] { return run.TapControl("VideoDialog/Skip"), RunningStep() == 1; }, 120));
    while (!finished())
    {
        interrupted.insert(RunningStep());
        GetParam() ? run.Quit() : run.Kill();
        run.Launch();
        ASSERT_TRUE(run.PlaysUntil([&] { return finished() || !interrupted.contains(RunningStep()); }));
    }
    // Every step that a newcomer meets, each cut short once. A kill in the first plays loses the play's progress, so
    // the next play never starts at the zoom steps; a quit keeps it. A quit in the room chooser keeps the office step
    // as done, and as the map asks for nothing then, the story goes on until the wheel's step passes over the rest.
    const bool quit = GetParam();
    std::set<int> expected{0,  1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15,
                           16, 17, 18, 19, 20, 21, 25, 26, 27, 30, 31, 32, 33, 34};
    expected.merge(quit ? std::set{6, 7} : std::set{28, 29});
    EXPECT_EQ(interrupted, expected);
}

INSTANTIATE_TEST_SUITE_P(Saving, LongInterruptedTutorial, testing::Bool());
}
}
