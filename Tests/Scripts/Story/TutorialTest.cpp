#include "Scripts/Shop/DailyChallenge/DailyChallengeDialog.h"
#include "Scripts/Shop/DailyChallenge/UIDailyChallengeButton.h"
#include "Scripts/Story/Conversation/MessageDialog.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/Story/Tutorial/TutorialSpotlight.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
namespace
{
std::string RunningStep()
{
    const Ref<TutorialBase> step = TutorialDialog::Instance->RunningStep();
    return step ? step->Owner()->Name : "";
}

TEST(DailyChallengeSteps, TheIntroductionDrawsAFreshDayAndHandsOverToTheWheel)
{
    ShellRun run;
    run.OpenMap(1, [] {
        Profile::Data().Tutorial = int(TutorialName::LocationList);
        DailyChallengeData& challenge = Profile::DailyChallengeData();
        challenge.ChallengeState = DailyChallengeState::CompletedForGem;
        challenge.NextTimer = 5000;
        challenge.Configs.clear();
    });
    const Ref<TutorialDialog> host = TutorialDialog::Instance;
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
    EXPECT_EQ(RunningStep(), "PeterTernerCasino");
    EXPECT_TRUE(MessageDialog::Instance->IsVisible());
    EXPECT_EQ(Profile::Data().Tutorial, int(TutorialName::LocationList));
}

TEST(DailyChallengeSteps, TheButtonsStepLightsItAndEndsAsItOpensTheChallenge)
{
    for (const int width : {1024, 1280})
    {
        ShellRun run({.Width = width, .Height = width == 1024 ? 768 : 720});
        run.OpenMap();
        const Ref<TutorialDialog> host = TutorialDialog::Instance;
        host->ShowUnnumbered(host->DailyChallengeButton);
        run.Settle();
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
        ASSERT_EQ(reachable.size(), 1u) << width;
        EXPECT_TRUE(reachable.front().Path.ends_with("/Challenge")) << reachable.front().Path;
        run.Tap(reachable.front().TapPoint);
        run.Settle();
        EXPECT_EQ(RunningStep(), "") << width;
        EXPECT_FALSE(step->Owner()->IsActive()) << width;
        EXPECT_TRUE(DailyChallengeDialog::Instance->IsVisible()) << width;
        // No leaderboard service runs here.
        run.ExpectErrors("WebLeaderboardManager");
        EXPECT_EQ(Profile::Data().Tutorial, int(TutorialName::Share)) << width;
    }
}
}
}
