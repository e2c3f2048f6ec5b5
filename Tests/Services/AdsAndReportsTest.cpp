/*
 * Plays the online game against ad, analytics and sharing services that the tests control, and
 * checks what the player is paid and what gets reported. The StandIns.Ads setting, given at launch
 * or changed later through Deploy, says how ads behave; Reports reads back what the analytics code
 * wrote, by sink and event. Time moves on through Wait, and several results hang on the seconds
 * given.
 */
#include "ServicesFixture.h"

#include "Platform/Desktop/StandIns/AnalyticsFile.h"
#include "Platform/Device.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Account/PrivacyPolicy.h"
#include "Scripts/Services/Ads/AdsManager.h"
#include "Scripts/Services/Social/InviteFriendsDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"

namespace Lanternfold
{
namespace
{
TEST(Ads, ARewardedVideoPaysOnlyWhenWatchedToItsEnd)
{
    const std::tuple<const char*, double, int, const char*> cases[] = {
        {"", 5.5, 1, nullptr}, {"", 4, 0, "Watch the video to its end"}, {"fail-display", 0, 0, "There is no video"}};
    for (const auto& [mode, seconds, expected, message] : cases)
    {
        OnlineGame game(Settings{{"StandIns.Ads", mode}});
        int rewards = 0;
        // Rewarded counts as 0 or 1 in the sum. The callback comes when the ad is closed, not when
        // its time is up, hence the zero checked below after 5.5 seconds.
        AdsManager::Instance->ShowRewardedVideo(AdsConfig::AdsPlacement::get_spin,
                                                [&] { rewards += AdsManager::Instance->Rewarded; });
        game.Wait(seconds);
        EXPECT_EQ(rewards, 0);
        // The result is left unchecked, since with fail-display no ad is up to be closed.
        game.TapControl("Foot/Close");
        game.Wait(6);

        EXPECT_EQ(std::tie(rewards, Profile::Data().rewarded_ads_watched), std::tie(expected, expected));
        EXPECT_TRUE(message ? game.Shows(message) : !MessageBoxDialog::Instance->IsVisible());
        EXPECT_TRUE(AdsManager::Instance->IsRewardedVideoReady() && !AdsManager::Instance->Rewarded);
    }
}

TEST(Ads, AnInterstitialHoldsTheSceneChangeOnlyWhileItIsUp)
{
    OnlineGame game(Settings{{"StandIns.Ads", "no-fill"}});
    // Lifts the player to the level from which interstitials are shown, so that the level is not
    // what keeps one away.
    Profile::Data().Level = std::max(1, DataBase::MetagameConfig().InterstitialConfig.MinPlayerLevel);
    const auto reachesLobbyUnaided = [&] {
        CleanupLoader::LoadLobby(false, true);
        game.Step(2);
        return game.ReachLobby(5);
    };
    EXPECT_TRUE(reachesLobbyUnaided());

    game.Deploy("StandIns.Ads", "");
    game.Wait(3.1);
    EXPECT_FALSE(reachesLobbyUnaided());
    // Counted and saved while the ad is still up, before it is closed.
    EXPECT_THAT(game.SavedValue(Profile::Key), testing::HasSubstr("<interstitial_ads_watched>1<"));
    EXPECT_TRUE(game.Choose("Foot/Close") && game.ReachLobby());

    game.Deploy("StandIns.Ads", "fail-display");
    EXPECT_TRUE(reachesLobbyUnaided());

    game.Deploy("StandIns.Ads", "");
    Profile::SaleData().MadeAnyPurchase = true;
    EXPECT_TRUE(reachesLobbyUnaided());
}

TEST(Analytics, EachSinkGetsItsEvents)
{
    OnlineGame game;
    const auto values = [&](const char* sink, const char* event) {
        return game.Reports(sink, event).at(0)["values"].dump();
    };

    // Names and values alternate. Level is passed as 99 but has to arrive as 1: the game's own
    // value wins over the caller's.
    CustomAnalytics::Log("episode_started", {"id", "e3", "Level", "99", "", "x"});
    for (const char* sink : {"social", "game", "mobile"})
        EXPECT_EQ(values(sink, "episode_started"),
                  Format(R"({"id":"e3","Level":"1","Episode":"{0}"})", Profile::Data().ActiveEpisodeIndex));
    EXPECT_EQ(values("mobile", "user_profile"), R"({"current_episode":"e3"})");

    Profile::Data().JustBought = true;
    Profile::ChangeCoins(-30, "room", "");
    Profile::ChangeCoins(-40, "room", "");
    EXPECT_EQ(game.Reports("social", "coins_spending").size(), 2u);
    ASSERT_EQ(game.Reports("social", "spend_after_purchase").size(), 1u);
    // The first spending after a purchase is the one reported, and it uses JustBought up, so the
    // 40 is not. The amount goes out without its minus sign.
    EXPECT_EQ(game.Reports("social", "spend_after_purchase")[0]["valueToSum"], 30);
    EXPECT_THAT(values("game", "coins_spending"),
                testing::StartsWith(R"({"fb_content_type":"room","fb_currency":"coins","amount":"30",)"));

    for (int level = 2; level <= 6; ++level)
        Profile::SetLevel(level);
    // Five levels are gained, 2 to 6, yet just two of them are reported to this sink.
    EXPECT_EQ(game.Reports("attribution", "af_level_achieved").size(), 2u);

    game.Relaunch();
    EXPECT_EQ(game.Reports("game", "game_start").size(), 2u);
    EXPECT_EQ(game.Reports("game", "user_property").size(), 1u);
}

TEST(Analytics, AProfileTooRichToBeHonestFallsSilentForTheRun)
{
    OnlineGame game;
    Profile::Data().Diamonds = 5000;
    game.Away(1);
    Profile::Data().Diamonds = 10;
    const auto size = [&] { return std::filesystem::file_size(game.DataFolder() / AnalyticsFile::FileName); };
    // Taken after the 5000 diamonds have had their effect. The count is back at 10, but the
    // silence lasts, so the file must not grow by a byte.
    const auto before = size();
    Profile::ChangeCoins(5, "test", "");
    Profile::SetLevel(3);
    EXPECT_EQ(size(), before);
}

TEST(Analytics, TheFileKeepsItsNewestWholeLines)
{
    OnlineGame game;
    // Thirty lines of a little over a twentieth of the limit come to one and a half times the
    // limit, so old lines have to go.
    for (int i = 0; i < 30; ++i)
        AnalyticsFile::Append("game", "bulk",
                              {{"n", double(i)}, {"padding", std::string(AnalyticsFile::MaxBytes / 20, 'x')}});
    EXPECT_LE(std::filesystem::file_size(game.DataFolder() / AnalyticsFile::FileName), AnalyticsFile::MaxBytes);
    EXPECT_EQ(game.Reports("game", "bulk").back()["values"]["n"], 29);
}

TEST(Invitations, TheFifthLongEnoughShareBringsABurger)
{
    OnlineGame game;
    Profile::Data().InvitedFriends = 4;
    Profile::Data().CakeTimer = 100;
    const int burgers = Profile::FoodGet("Burger")->Value;
    InviteFriendsDialog::Instance->Show();
    const auto share = [&](double seconds) {
        // A failed ASSERT leaves the lambda only; the test itself goes on.
        ASSERT_TRUE(game.Choose("Share") && game.Choose("Copy"));
        game.Wait(seconds);
        game.Back();
        game.Wait(1);
    };

    share(6);
    EXPECT_EQ(Device::Current().Clipboard().ends_with("/invite"), true);
    EXPECT_EQ(Profile::Data().InvitedFriends, 4);
    EXPECT_TRUE(InviteFriendsDialog::Instance->IsVisible()) << "the back key was for the sheet alone";

    share(7);
    EXPECT_EQ(Profile::FoodGet("Burger")->Value, burgers + 1);
    EXPECT_FALSE(InviteFriendsDialog::Instance->IsVisible());
    // The two shares wait 6 + 1 + 7 + 1 = 15 seconds and the taps take about one more. Counting
    // the 13 in the sheet twice would leave about 71.
    EXPECT_NEAR(Profile::Data().CakeTimer, 100 - 16, 2) << "time in the sheet counts once";
    EXPECT_TRUE(game.ReachLobby());
}

TEST(PrivacyNotice, HasNoWayOutButOK)
{
    OnlineGame game;
    Profile::Data().PrivacyPolicy = false;
    SceneManager::Load(SceneName::Loader);
    game.Step(2);
    PrivacyPolicy::Instance->Show();
    game.Wait(2);
    // Neither the back key nor a tap near the corner may count as consent; OK sets the flag and
    // lets loading go on to the Lobby.
    game.Back();
    game.Tap(Vec2(20, 20));
    game.Wait(1);
    EXPECT_FALSE(Profile::Data().PrivacyPolicy);

    ASSERT_TRUE(game.Tap(MessageBoxDialog::Instance->OkButton));
    EXPECT_TRUE(game.ReachLobby() && Profile::Data().PrivacyPolicy);
}
}
}
