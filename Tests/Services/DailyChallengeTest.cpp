/*
 * Plays the daily challenge from the map to its reward and follows the resulting time to the
 * result window, the leaderboard and the services' database. ChallengeRun supplies the route: Run
 * leads from the map to the result window, and Claim leads back to the map, so a second Run needs
 * a Claim first. The rankings tests skip the playing and open the leaderboard on canned or
 * prepared answers. What mainly differs between the tests is who answers: local services, a
 * separate services program, or a server that gives one fixed answer.
 */
#include "Apps/Services/Server/Database.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Services/Leaderboard/LeaderboardDialog.h"
#include "Scripts/Services/Leaderboard/UILeaderboardPanel.h"
#include "Scripts/Services/Leaderboard/UIMonthLeaderPanel.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeData.h"
#include "Scripts/Shop/DailyChallenge/ResultDailyChallengeDialog.h"
#include "Scripts/Shop/Products/ShopPanel.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/UI/Dialogs/LoaderDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "ServicesFixture.h"
#include "Tests/Support/Players/AutoPlayer.h"
#include "Tests/Support/StoreRun.h"

namespace Lanternfold
{
namespace
{
class ChallengeRun : public StoreRun
{
public:
    explicit ChallengeRun(Settings deployment) : StoreRun({.Deployment = std::move(deployment)}) { OpenMap(); }

    void PlayUntil(std::string_view control)
    {
        // The automatic player returns a value only when it gets stuck. Comparing that with
        // nullopt, rather than testing a flag, puts the value into the failure message.
        const auto stuck = AutoPlayer(*this).PlayUntil([&] { return FindControl(control).has_value(); });
        EXPECT_EQ(stuck, std::nullopt);
    }

    // From the map to the result window.
    void Run(std::string_view button)
    {
        Click("Challenge");
        Click(button);
        EXPECT_TRUE(WaitForScene("Hog"));
        PlayUntil("ClaimRewardDailyChallenge");
        // The result window may come only after the last game, when Stage has reached GameCount.
        EXPECT_EQ(DailyChallengeData::Stage, DailyChallengeData::GameCount);
    }

    void Claim()
    {
        Click("ClaimRewardDailyChallenge");
        EXPECT_TRUE(WaitForScene("Lobby"));
        // The automatic player deals with whatever stands between the lobby and the Challenge
        // button, so that the next Run can start from here.
        PlayUntil("Challenge");
    }

    int RowsWith(const std::string& wanted) const
    {
        // Counts texts, not rows, and only those that match in full. The path "OwnRow/" contains
        // "Row/" too, so the player's own row is counted along with the ranking's rows.
        return int(std::ranges::count_if(Texts(), [&](const ScreenText& text) {
            return text.Path.find("Row/") != text.Path.npos && text.Text == wanted;
        }));
    }

    // On the open leaderboard: the time stands in the day's, the week's and the month's board, beside the player's own
    // row.
    void ExpectOnEveryBoard(const std::string& time)
    {
        for (const StringName range : {StringName::DayDailyChallenge, StringName::Week, StringName::Month})
        {
            // Two matches are needed: the entry in the ranking and the player's own row. The
            // screen must also be free of blocking, or the click on Range/Next below could come
            // too early.
            ASSERT_TRUE(WaitUntil([&] { return !IsBlocked() && RowsWith(time) == 2; }));
            EXPECT_TRUE(Shows(Localization::Get(range)));
            Click("Range/Next");
        }
    }
};

TEST(LongChallenge, ARunPutsItsTimeOnTheLeaderboard)
{
    // Held in an optional so that the services can be shut down halfway with reset() while the
    // game keeps running.
    std::optional<LocalServices> services(std::in_place);
    ChallengeRun game(services->Deployment());
    const int energy = Profile::Energy();
    game.Run("PlayEnergy");
    // In spite of the button's name, the player must not end the run with less energy than before.
    EXPECT_GE(Profile::Energy(), energy);

    // The run was played without an account. Signing in from the result window must still credit
    // its time to the owl, whose panel then comes first.
    game.Click("OwnRow/Social/Facebook");
    game.Click("Body/owl");
    const auto first = ResultDailyChallengeDialog::Instance->Panels.front();
    ASSERT_TRUE(game.WaitUntil([&] { return first->Owner()->IsActive() && !game.IsBlocked(); }));
    EXPECT_EQ(first->PlayerID(), services->PlayerOf("owl"));
    // A time travels as a score, so the expected text takes the same way, from time to score and
    // back. Formatting UsedTime directly could differ by what the conversion rounds off.
    const float score = float(DailyChallengeConfig::TimeToScore(DailyChallengeData::UsedTime));
    EXPECT_EQ(first->Timer->Text(), DailyChallengeConfig::ScoreToTime(score, true));
    const std::string time = first->Timer->PlainText();

    const int coins = Profile::Coins();
    game.Claim();
    // At least the configured coins, not exactly, because Claim plays on until the map is reached
    // and more may be collected on the way.
    EXPECT_GE(Profile::Coins(), coins + DataBase::MetagameConfig().DailyChallengeConfig.Coins);
    game.Click("Challenge");
    game.Click("Leaderboards");
    // An ASSERT inside the helper returns from the helper only. This wrapper ends the test as
    // well, which would otherwise go on clicking on the wrong screen.
    ASSERT_NO_FATAL_FAILURE(game.ExpectOnEveryBoard(time));
    game.PressBack();
    game.Settle();
    // Back has closed the leaderboard, and the energy run is used up for the day, so it must not
    // be offered again.
    EXPECT_FALSE(game.FindControl("PlayEnergy"));
    game.PressBack();

    // With the services gone, the player still sees the time of the next run.
    services.reset();
    game.Run("PlayGem");
    EXPECT_TRUE(game.Shows(Localization::Get(StringName::NoInternetConnectionDailyChallenge)));
    const auto own = ResultDailyChallengeDialog::Instance->CurrentPlayer;
    EXPECT_NE(own->Timer->Text(), DailyChallengeConfig::NoTime);
    // Without services there is no ranking to list the time a second time, so it stands in the
    // player's own row alone: one match, where a board gives two.
    EXPECT_EQ(game.RowsWith(own->Timer->PlainText()), 1);
}

TEST(LongChallenge, ItsTimeReachesTheServicesProgram)
{
    ServicesProgram program;
    {
        // The game sits in an inner block so that it is gone before the program is stopped and its
        // exit code is checked.
        ChallengeRun game({});
        game.Run("PlayEnergy");
        game.Click("OwnRow/Social/Facebook");
        game.Click("Body/owl");
        const auto first = ResultDailyChallengeDialog::Instance->Panels.front();
        ASSERT_TRUE(game.WaitUntil([&] { return first->Owner()->IsActive() && !game.IsBlocked(); }));
        const std::string time = first->Timer->PlainText();

        // One score for each range, in the program's own file.
        const auto scores = Services::Database(program.Folder / "services.db").Run("SELECT span, score FROM scores");
        ASSERT_EQ(scores.size(), 3u);
        for (const Json& score : scores)
            EXPECT_EQ(score["score"], DailyChallengeConfig::TimeToScore(DailyChallengeData::UsedTime)) << score;

        game.Claim();
        game.Click("Challenge");
        game.Click("Leaderboards");
        ASSERT_NO_FATAL_FAILURE(game.ExpectOnEveryBoard(time));
    }
    EXPECT_EQ(program.Stop(), 0);
}

TEST(Rankings, ShowARowWithoutAUserAsAGuestAndSurviveHastyTaps)
{
    CannedServer server;
    // The entry has a score but no user, and the player has no place of their own. The server
    // gives this same answer to every request.
    server.Answer(200, R"({"top": [{"score": 300000}], "currentUserPlace": -1})");
    ChallengeRun game(server.Deployment());
    game.Click("Challenge");
    game.Click("Leaderboards");
    ASSERT_TRUE(game.WaitUntil([&] { return game.FindControl("Range/Next").has_value(); }));
    // Four taps without a pause go past the three ranges while answers are still on their way.
    // Late answers must not add up: exactly one guest row may remain.
    for (int tap = 0; tap < 4; ++tap)
        game.TapControl("Range/Next");
    EXPECT_TRUE(game.WaitUntil([&] { return game.RowsWith("guest") == 1; }));
    EXPECT_FALSE(LoaderDialog::Instance->IsVisible());
    // The tutorial waits for the window, and the automatic player leaves it rather than page its ranges for ever.
    EXPECT_FALSE(TutorialDialog::CanShowTutorial());
    game.PlayUntil("Challenge");
    EXPECT_TRUE(TutorialDialog::CanShowTutorial());
}

TEST(Rankings, StandInTheMiddleAlsoWithoutTheMonthsLeader)
{
    for (const int status : {200, 500})
    {
        CannedServer server;
        server.Answer(status, R"({"top": [{"score": 300000}], "currentUserPlace": -1})");
        ChallengeRun game(server.Deployment());
        game.Click("Challenge");
        game.Click("Leaderboards");
        game.Settle();
        const Node page = LeaderboardDialog::Instance->Owner()->Find("Page");
        const Node board = page->Find("Panel");
        // What has to be centred is the board together with the leader's panel, if there is one.
        // With a board from 100 to 500 and a panel ending at 700, the span is 100 to 700 and its
        // centre 400.
        Rect shown = board->WorldRect();
        if (LeaderboardDialog::Instance->MonthLeader->Owner()->IsActive())
            shown.Max.x = LeaderboardDialog::Instance->MonthLeader->Owner()->WorldRect().Max.x;
        EXPECT_EQ(LeaderboardDialog::Instance->MonthLeader->Owner()->IsActive(), status == 200);
        EXPECT_NEAR(shown.Center().x, page->WorldRect().Center().x, 1) << status;
    }
}

// A player whose stored level and avatar the game cannot count still leaves everybody else's rankings readable.
TEST(Rankings, LeaveOutAnEntryThatCannotBeRead)
{
    LocalServices services;
    for (const auto& [account, score] : {std::pair{"owl", 300}, {"fox", 200}})
        services.Ask("POST", "/statistic/leaderboard",
                     {{"id", "daily_challenge_base"},
                      {"playerId", services.PlayerOf(account)},
                      {"region", ""},
                      {"score", score}});
    // Each number lies one step outside the range of a signed 32-bit integer, the level above it
    // and the avatar below it. They are written straight into the database, after the scores were
    // posted in the usual way.
    Services::Database(services.Folder / "services/services.db")
        .Run("UPDATE users SET level = 2147483648, avatarIndex = -2147483649 WHERE id = ?", {services.PlayerOf("owl")});

    ChallengeRun game(services.Deployment());
    game.Click("Challenge");
    game.Click("Leaderboards");
    // The fox's row shows that the ranking has loaded. Only after that does the absence of the owl
    // mean anything.
    EXPECT_TRUE(game.WaitUntil([&] { return game.RowsWith("Red Fox") == 1; }));
    EXPECT_EQ(game.RowsWith("Night Owl"), 0);
}

TEST(LongChallenge, WithoutTheServicesBothRunsOfADayStillPay)
{
    CannedServer server;
    server.Answer(500, "");
    ChallengeRun game(server.Deployment());
    const DailyChallengeConfig& config = DataBase::MetagameConfig().DailyChallengeConfig;
    const int badges = Profile::Badges();
    game.Run("PlayEnergy");
    EXPECT_TRUE(game.Shows(Localization::Get(StringName::NoInternetConnectionDailyChallenge)));
    game.Claim();

    // Short of diamonds, the shop opens over the window and leads back to it.
    Profile::Data().Diamonds = config.GemCost - 1;
    game.Click("Challenge");
    game.Click("PlayGem");
    EXPECT_TRUE(ShopPanel::Instance->Owner()->IsActive());
    game.PressBack();
    EXPECT_TRUE(game.FindControl("PlayGem"));
    game.PressBack();

    // Exactly the price: the run has to start and leave 0 diamonds.
    Profile::Data().Diamonds = config.GemCost;
    game.Run("PlayGem");
    EXPECT_EQ(Profile::Diamonds(), 0);
    game.Claim();
    EXPECT_EQ(Profile::Badges(), badges + 2 * config.Badges);

    // Both runs of the day are used up, so neither button may appear until GenerateNextTime has
    // passed.
    game.Click("Challenge");
    EXPECT_FALSE(game.FindControl("PlayEnergy") || game.FindControl("PlayGem"));
    game.Away(config.GenerateNextTime);
    game.Settle();
    EXPECT_TRUE(game.FindControl("PlayEnergy"));
}
}
}
