/*
 * Checks that energy, countdowns, reputation and notifications follow the simulated clock, whether
 * time passes in play, in the background or while the game is closed. Wait plays on, Away leaves
 * and returns, and PassTime moves the clock directly, for instance during an unfinished start-up.
 * The same stretch of time must be counted once, whichever way the game notices it.
 */
#include "Engine/Core/Files.h"
#include "Engine/Scene/Application.h"
#include "Engine/Serialization/Serializer.h"
#include "Platform/Desktop/DesktopNotifications.h"
#include "Scripts/App/Globals.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Tests/Support/DataRun.h"

namespace Lanternfold
{
namespace
{
void StartResearch(float seconds)
{
    Profile::ActiveEpisode().ResearchData = {"research_1", ResearchState::InProgress, seconds};
}

float ResearchLeft()
{
    return Profile::ActiveEpisode().ResearchData.SecondsRemaining;
}

void PassTime(double seconds)
{
    // The cast is not checked, so this works only while the installed clock is a simulated one.
    static_cast<SimulatedClock&>(Clock::Current()).Advance(seconds);
}

TEST(GameClock, ResolvesFractionsOfASecond)
{
    DataRun run({.Now = "2027-01-01T00:00:00"});
    // Ten years of 365 days plus the leap days of 2020 and 2024 make 3652 days since the start of
    // 2017. A float of that size moves in steps of 32 seconds, so the half second below needs a
    // double.
    EXPECT_NEAR(Globals::GetGlobalTime(), 3652 * 86400.0, 0.1);
    const double before = Globals::GetGlobalTime();
    run.Step(30);
    EXPECT_NEAR(Globals::GetGlobalTime() - before, 0.5, 1e-3);
}

TEST(GameClock, EnergyAndTimersStayRightAcrossPlayAbsenceAndRestart)
{
    DataRun run;
    Profile::Data().Energy = 10;
    StartResearch(5000);
    // One point takes 120 seconds. After 2125 seconds that makes 17 points, so 27 energy, with 85
    // seconds on the timer and 2875 seconds of research left.
    const auto expectAfter = [](int seconds) {
        EXPECT_EQ(Profile::Energy(), 10 + seconds / 120) << seconds;
        EXPECT_NEAR(HelperManager::Instance->EnergyTimer(), seconds % 120, 1) << seconds;
        EXPECT_NEAR(ResearchLeft(), 5000 - seconds, 1) << seconds;
    };

    run.Wait(610.1);
    expectAfter(610);
    run.Away(5); // must not pay again for the ten minutes played
    expectAfter(615);
    run.Away(1000);
    expectAfter(1615);

    run.Quit();
    run.BeginStartUp();
    PassTime(500);
    run.Wait(10); // a slow start-up counts once
    run.FinishStartUp();
    expectAfter(2125);
}

TEST(GameClock, FreeEnergyFillsTheBarQuietlyAfterCountingTheSecond)
{
    DataRun run;
    run.Wait(0.5);
    Profile::Data().OneEnergyRecoveryTime = 0;
    Profile::Data().Energy = 10;
    int changes = 0;
    const Referable listener;
    Profile::EnergyChangedEvent.Add(&listener, [&](auto&&...) { ++changes; });
    run.Wait(1);
    // The bar is full, the timer still shows the second just counted, and no change was announced.
    // The next second brings the timer to zero.
    EXPECT_EQ(std::tuple(Profile::Energy(), HelperManager::Instance->EnergyTimer(), changes),
              std::tuple(Profile::Data().EnergyMax(), 1.0f, 0));
    run.Wait(1);
    EXPECT_EQ(HelperManager::Instance->EnergyTimer(), 0);
}

TEST(GameClock, AFullBarBanksNoTime)
{
    DataRun run;
    // If these 100 seconds with a full bar were kept, the 60 seconds away would complete a point
    // and give 86 instead of 85.
    run.Wait(100);
    Profile::ChangeEnergy(-15, "");
    run.Away(60);
    EXPECT_EQ(Profile::Energy(), 85);
    run.Away(100000);
    EXPECT_EQ(Profile::Energy(), 100);
}

TEST(GameClock, LeavingDuringStartUpKeepsTheTimeAway)
{
    DataRun run;
    StartResearch(5000);
    run.Quit();
    run.BeginStartUp();
    PassTime(3000);
    // Leaving before start-up is finished must not lose the 3000 seconds: 5000 - 3000 - 1000
    // leaves 1000.
    run.Quit();
    run.BeginStartUp();
    run.Away(1000);
    EXPECT_NEAR(ResearchLeft(), 1000, 1);
}

TEST(GameClock, AnAbsurdGapCountsAsNone)
{
    DataRun run;
    StartResearch(5000);
    run.Away(365 * 86400.0);
    EXPECT_EQ(ResearchLeft(), 5000);
    // A last time in the future makes the gap negative, which must not lengthen the countdown.
    Profile::Data().LastTime = Globals::GetGlobalTime() + 50;
    HelperManager::Instance->UpdateLongTimers();
    EXPECT_EQ(ResearchLeft(), 5000);
}

TEST(GameClock, TheTickAndTheCatchUpMoveEveryCountdown)
{
    DataRun run;
    ProfileData& data = Profile::Data();
    data.VipProduct = true;
    data.SaleData.SaleID = "Sale1";
    data.DailyChallengeData.ChallengeState = DailyChallengeState::CompletedForGem;
    data.PigBankData.State = PigBankState::Timer;
    data.MinerData.State = MinerState::Sale;
    float* const countdowns[] = {
        &data.TimeToVipCase,     &data.CakeTimer,       &data.SaleData.Timer,  &data.DailyChallengeData.NextTimer,
        &data.PigBankData.Timer, &data.MinerData.Timer, &data.EventData->Timer};
    for (float* countdown : countdowns)
        *countdown = 100;

    run.Wait(10.1);
    run.Away(40);
    for (const float* countdown : countdowns)
        EXPECT_NEAR(*countdown, 50, 0.1);
    // This timer counts up: 10 seconds of play and 40 away make 50, while the others fall from 100
    // to 50.
    EXPECT_NEAR(data.DailyGiftTimer, 50, 0.1);

    const RaiseCount cakeEnded(Profile::CakeEndedEvent);
    const ReputationConfig& reputation = DataBase::MetagameConfig().ReputationConfig;
    // Two and a half idle periods cost the percentage twice. The time of the last decrease moves
    // to the end of the second period, not to the present, so the remaining half still counts.
    run.Away(reputation.IdleTime * 2.5);
    EXPECT_EQ(cakeEnded.Count, 1);
    EXPECT_FALSE(data.SaleData.HasSale());
    EXPECT_EQ(data.MinerData.State, MinerState::Usual);
    EXPECT_EQ(data.Reputation, reputation.DefaultReputation - 2 * reputation.IdlePercent);
    EXPECT_NEAR(data.ReputationLastDescreaseTime, data.FirstLaunch + 2 * reputation.IdleTime, 0.1);
}

TEST(GameClock, OnlyALongAbsenceStartsANewSaleSession)
{
    DataRun run;
    HelperManager::Instance->NewSaleSession = false;
    const RaiseCount resumed(HelperManager::Instance->AppResumedEvent);
    run.Away(200);
    EXPECT_EQ(resumed.Count, 0);
    run.Away(400);
    EXPECT_EQ(resumed.Count, 1);
}

TEST(Notifications, AreShownOnceWhenDueAndCancelledOnReturn)
{
    DataRun run;
    std::vector<std::string> shown;
    LocalNotifications::Install<DesktopNotifications>(
        run.DataFolder(), [&](const LocalNotification& notification) { shown.push_back(notification.Message); });
    const auto listed = [&] {
        return ParseJson(*Files::Read(run.DataFolder() / DesktopNotifications::FileName)).Children.size();
    };
    // Empties the list on each call, so a check sees just the notifications that came due since
    // the one before.
    const auto shownAfter = [&](double seconds) {
        PassTime(seconds);
        Application::BackgroundTickEvent.Raise();
        return std::exchange(shown, {});
    };

    // The 60 points up to 100 take 7200 seconds, and the 30 seconds played leave 7170. After 7169
    // seconds only the research has come due, and two more bring the energy.
    Profile::Data().Energy = 40;
    run.Wait(30.1);
    StartResearch(600);
    Profile::Data().VipProduct = true;
    Profile::TakeVipCase();
    Application::NotifyPaused(true);
    EXPECT_EQ(listed(), 3u);
    EXPECT_EQ(shownAfter(7169), std::vector{Localization::Get(StringName::NotificationResearchCompleted)});
    EXPECT_EQ(shownAfter(2), std::vector{Localization::Get(StringName::NotificationEnergyRestored)});
    Application::NotifyPaused(false);
    EXPECT_EQ(listed(), 0u);
    EXPECT_TRUE(shownAfter(100000).empty());
}
}
}
