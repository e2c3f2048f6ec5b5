/*
 * Drives the whole game through a ShellRun, tapping controls by name and letting game time pass,
 * and checks the screens reached from the episode map, from achievements and the card album to
 * Jack's clues and the player panel. A test prepares its state by writing to the profile, often in
 * the function handed to OpenMap, then acts through the helpers of the fixture. Results are read
 * from the profile and from the Instance of each dialog, so a dialog has to be open, or at least
 * exist, before it is asked. Several tests end the game and launch it again to show that a change
 * was stored.
 */
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Features/Achievements/AchievementsDialog.h"
#include "Scripts/Features/Collection/CollectionsDialog.h"
#include "Scripts/Features/Jack/JackDialog.h"
#include "Scripts/Features/MostWanted/MostWantedDialog.h"
#include "Scripts/Features/Notifications/NotificationDialog.h"
#include "Scripts/Services/Account/ProfileManager.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Dialogs/AboutDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Tests/Support/Players/AutoPlayer.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
namespace
{
class FeatureScreens : public testing::Test
{
protected:
    // Taps the control as soon as it can be reached, and lets what it starts come to rest.
    void Use(const std::string& control)
    {
        // A failed ASSERT leaves only this helper, not the calling test, so the steps after it
        // still run and may fail as a consequence.
        ASSERT_TRUE(Game.WaitUntil([&] { return Game.FindControl(control).has_value(); }, 5)) << control;
        Game.TapControl(control);
        Game.Wait(2);
    }

    // Works with the menu open or closed, because Menu is tapped only when the wanted control
    // can't be found yet.
    void UseMenu(const std::string& control)
    {
        if (!Game.FindControl(control))
            Use("Menu");
        Use(control);
    }

    // The tap sits inside the awaited condition, so every check also moves the talk one message
    // on. It ends when Jack's dialog is visible again, which means that dialog must be hidden when
    // this is called.
    void HearConversation()
    {
        EXPECT_TRUE(Game.WaitUntil([&] {
            Game.TapControl("MessageDialog/Next");
            return JackDialog::Instance->IsVisible();
        }));
        Game.Settle();
    }

    void GoBack()
    {
        Game.Back();
        Game.Wait(2);
    }

    // Whatever a test expects after this must have been stored by the time Quit is done, as the
    // new launch starts from the saved profile.
    void Restart()
    {
        Game.Quit();
        Game.Launch();
        ASSERT_TRUE(Game.WaitForScene(SceneName::Lobby));
    }

    // GoogleTest builds a new fixture for each test, so no test sees the running game of another.
    ShellRun Game;
};

// Twenty helpers reach two levels at once. The first Collect pays 5 and leaves the map button
// notified, the second pays 10 and clears it, which makes the 15 checked after the restart.
TEST_F(FeatureScreens, AchievementLevelsAreCollectedOneByOne)
{
    Game.OpenMap();
    const int diamonds = Profile::Diamonds();
    Profile::AchievementsData().Give(AchievementType::Helpers, 20);
    EXPECT_TRUE(EpisodeMapDialog::Instance->AchievementsButton->Notified());

    // It is the last row, so it can only be tapped when the list has gone there.
    UseMenu("AchievementTitle");
    Use("Helpers/Award/Collect");
    EXPECT_EQ(Profile::Diamonds(), diamonds + 5);
    EXPECT_TRUE(EpisodeMapDialog::Instance->AchievementsButton->Notified());
    Use("Helpers/Award/Collect");
    EXPECT_FALSE(Game.FindControl("Collect"));
    EXPECT_FALSE(EpisodeMapDialog::Instance->AchievementsButton->Notified());
    EXPECT_EQ(AchievementsDialog::Instance->Panels.back()->RewardValue->Text(), "x25");

    // The scroll position is part of what must survive: 0.4 is set by hand, and the list has to
    // reopen there after a new launch, within 0.01.
    AchievementsDialog::Instance->Scroll->SetVerticalPosition(0.4f);
    GoBack();
    EXPECT_TRUE(TopDialog::Instance->IsVisible());
    Restart();
    Game.OpenMap();
    EXPECT_EQ(Profile::Diamonds(), diamonds + 15);
    UseMenu("AchievementTitle");
    EXPECT_NEAR(AchievementsDialog::Instance->Scroll->NormalizedPosition().y, 0.4f, 0.01f);
}

TEST_F(FeatureScreens, SearchingForAQuestFinishesItAndReachesAnAchievement)
{
    // The next episode wants badges, and the first level wants one more find.
    Game.OpenMap(5, [] {
        Profile::Data().Badges = 0;
        Profile::AchievementsData().Give(AchievementType::FindItem, 99);
    });
    AutoPlayer player(Game);
    // Both conditions must hold in the same moment, so the news has to appear during the search
    // and not back on the map. The null check is needed because the condition is also asked while
    // no notification dialog exists.
    ASSERT_EQ(player.PlayUntil([] {
        const auto news = NotificationDialog::Instance;
        return SceneManager::IsOpen(SceneName::Hog) && news &&
               news->Panels[int(NotificationDialog::PanelType::Achievement)]->Owner()->IsActive();
    }),
              std::nullopt);
    ASSERT_EQ(player.PlayUntil([] { return Profile::Badges() > 0; }), std::nullopt);
    Game.Wait(3);
    // Taken after three more seconds, so that rewards still being paid out are in both numbers
    // before they are compared with the reloaded profile.
    const int badges = Profile::Badges(), diamonds = Profile::Diamonds();

    Restart();
    Game.OpenMap(5);
    EXPECT_EQ(Profile::Badges(), badges);
    UseMenu("AchievementTitle");
    Use("FindItem/Award/Collect");
    EXPECT_EQ(Profile::Diamonds(), diamonds + 5);
}

TEST_F(FeatureScreens, ASecretTellsItsDeedOnlyOnceReached)
{
    Game.OpenMap();
    UseMenu("AchievementTitle");
    // The panels are indexed by achievement type, so their order must follow the enum. The row is
    // kept while the dialog closes and opens again, and must still be the one on show.
    const auto row = AchievementsDialog::Instance->Panels[int(AchievementType::SecretFastFind)];
    EXPECT_EQ(row->Description->Text(), Localization::GetAchievement("a_secret"));

    Profile::AchievementsData().GiveSecret(AchievementType::SecretFastFind, 12);
    GoBack();
    UseMenu("AchievementTitle");
    Use("SecretFastFind/Award/Collect");
    EXPECT_EQ(row->Title->Text(), "Classified");
    EXPECT_EQ(row->Description->Text(), "You finished a search in 20 seconds or less.");
    EXPECT_TRUE(row->TakenCaption->IsActive());
}

// Two levels of one achievement and one card make three pieces of news of two kinds. After 2
// seconds the first level (5) and the card stand together, one StepY apart; after 5 the card is
// gone and the second level (10) has taken its turn; after 8 nothing is left.
TEST_F(FeatureScreens, NewsOfOneKindWaitsWhileOtherKindsStandBelow)
{
    Game.OpenMap();
    const auto news = NotificationDialog::Instance;
    const Node achievement = news->Panels[int(NotificationDialog::PanelType::Achievement)]->Owner();
    const Node card = news->Panels[int(NotificationDialog::PanelType::CardAdded)]->Owner();
    Profile::AchievementsData().Give(AchievementType::Helpers, 20);
    Profile::CollectionsData().AddCard("card_1");
    Game.Wait(2);
    EXPECT_EQ(news->AchievementValue->Text(), "5");
    EXPECT_TRUE(card->IsActive());
    EXPECT_EQ(card->Position.y, achievement->Position.y + news->StepY);
    Game.Wait(3);
    EXPECT_FALSE(card->IsActive());
    EXPECT_TRUE(achievement->IsActive());
    EXPECT_EQ(news->AchievementValue->Text(), "10");
    Game.Wait(3);
    EXPECT_FALSE(achievement->IsActive());
}

TEST_F(FeatureScreens, AResearchIsAnnouncedWhenItsTimeRunsOut)
{
    Game.OpenMap();
    const Node flag =
        NotificationDialog::Instance->Panels[int(NotificationDialog::PanelType::ResearchCompleted)]->Owner();
    // A reference, so the two writes below reach the live profile. With 4 seconds remaining, the
    // flag must be down after 2 seconds, up after 5 and down again after 10.
    ResearchData& research = Profile::ActiveEpisode().ResearchData;
    research.State = ResearchState::InProgress;
    research.SecondsRemaining = 4;
    Game.Wait(2);
    EXPECT_FALSE(flag->IsActive());
    Game.Wait(3);
    EXPECT_TRUE(flag->IsActive());
    Game.Wait(5);
    EXPECT_FALSE(flag->IsActive());
}

TEST_F(FeatureScreens, TheAlbumOpensAtTheNewestCardWhichIsLiftedTurnedAndPutBack)
{
    Game.OpenMap(1, [] { Profile::CollectionsData().AddCard("card_27"); });
    UseMenu("CollectionTitle");
    EXPECT_EQ(Profile::CollectionsData().NotificationCount, 0);
    EXPECT_FALSE(Game.FindControl("Next"));
    // This slot is reused when the page turns, so the same object stands for a different card
    // after Prev. Its position is noted before the first tap, to compare with once the card is put
    // back.
    const auto card = CollectionsDialog::Instance->Cards[2];
    const Vec2 home = card->Owner()->WorldPosition();

    Use("Card2");
    EXPECT_EQ(card->Owner()->WorldPosition(), Vec2(0));
    EXPECT_FALSE(Game.FindControl("Prev"));
    // The first tap lifts the card to the origin, the second turns it over to its text, and a tap
    // elsewhere returns it with its front showing.
    Use("Card2");
    EXPECT_TRUE(Game.Shows(Localization::GetCollection("card_27")));
    Game.Tap({40, 400});
    Game.Wait(2);
    EXPECT_EQ(card->Owner()->WorldPosition(), home);
    EXPECT_TRUE(card->FrontPanel->IsActive());

    Use("Prev");
    // The slot now belongs to a card the player doesn't own, so it shows no front.
    EXPECT_FALSE(card->FrontPanel->IsActive());
    Use("Begin");
    EXPECT_EQ(Profile::CollectionsData().Page, 0);
    EXPECT_FALSE(Game.FindControl("Begin"));
    Use("Next");
    GoBack();
    EXPECT_TRUE(SceneManager::IsOpen(SceneName::Lobby));
    Restart();
    EXPECT_EQ(Profile::CollectionsData().Page, 1);
}

TEST_F(FeatureScreens, EveryCardHasItsPictureAndItsTextsFitInEveryLanguage)
{
    Game.OpenMap();
    SceneManager::Load(SceneName::Collection);
    Game.Settle();
    const auto card = CollectionsDialog::Instance->Cards[0];
    // One slot is set up again for each card in each language. The language is switched before
    // Setup, so the labels measured hold the texts of that language.
    for (int language = 0; language < int(LanguageType::Count); ++language)
    {
        Profile::SetLanguageIndex(language);
        for (const CollectionConfig& config : DataBase::MetagameConfig().CollectionConfigs)
        {
            card->Setup(CollectionsDialog::LoadSprite(config.CardID));
            // A label may shrink its text to fit, but not below size 20, and may not cut it off.
            for (const auto& label : {card->Title1, card->Description, card->FullDescription})
                EXPECT_TRUE(!label->IsClipped() && label->FittedSize() >= 20) << label->Text();
        }
    }
}

// The explanation comes unasked on the first visit only. On the second it stays away until an
// empty card is tapped.
TEST_F(FeatureScreens, AnEmptyAlbumExplainsItselfOnceAndWhenAsked)
{
    Game.OpenMap();
    UseMenu("CollectionTitle");
    EXPECT_TRUE(MessageBoxDialog::Instance->IsVisible());
    Game.Tap({40, 400});
    Game.Settle();
    GoBack();
    UseMenu("CollectionTitle");
    EXPECT_FALSE(MessageBoxDialog::Instance->IsVisible());
    Use("Card0");
    EXPECT_TRUE(MessageBoxDialog::Instance->IsVisible());
}

TEST_F(FeatureScreens, TheWallPresentsItsNewestPhotoIfItHasOne)
{
    Game.OpenMap();
    // The counts stand on both sides of each limit: nothing to present at 0, a photo from 1 to 14,
    // none at 15.
    for (const auto& [count, presented] : {std::pair{0, false}, {1, true}, {14, true}, {15, false}})
    {
        SCOPED_TRACE(count);
        Profile::MostWantedData().IDs.assign(count, "silas");
        // Only the last entry differs, so Carl's caption proves that the newest one was picked.
        if (count > 0)
            Profile::MostWantedData().IDs.back() = "carl";
        Profile::Data().MostWantedNotification = 2;
        // The flag is a request that the scene takes back on loading. It must be cleared, and
        // input released, even when there is nothing to present.
        MostWantedDialog::ShowLast = true;
        SceneManager::Load(SceneName::MostWanted);
        Game.Wait(2);
        EXPECT_FALSE(MostWantedDialog::ShowLast);
        EXPECT_FALSE(Game.IsBlocked());
        EXPECT_EQ(Profile::Data().MostWantedNotification, 0);
        EXPECT_EQ(AboutDialog::Instance->IsVisible(), presented);
        EXPECT_EQ(AboutDialog::Instance->Caption->PlainText().starts_with("Carl Voss\n"), presented);
    }
}

// The 20 coins pay for the first clue and leave 0, so the second Research can only lead to the
// shop.
TEST_F(FeatureScreens, AClueIsResearchedForCoinsAndNarrowsTheSuspects)
{
    Game.OpenMap(1, [] {
        Profile::JackData().Setup(4, 1);
        Profile::Data().Coins = 20;
    });
    Use("MetagameJack");
    const std::string nothingYet = Localization::Get(StringName::MetagameNoClues);
    Use("Suspects");
    EXPECT_TRUE(Game.Shows(nothingYet));
    Use("Clues");
    // The first clue takes what there is.
    Use("Research");
    EXPECT_EQ(Profile::Coins(), 0);
    EXPECT_FALSE(JackDialog::Instance->IsVisible());
    HearConversation();

    Use("Research");
    EXPECT_EQ(TopDialog::Instance->CurrentPanel(), TopDialog::PanelType::Shop);
    GoBack();
    EXPECT_FALSE(TopDialog::Instance->IsVisible());

    Use("Suspects");
    EXPECT_FALSE(Game.Shows(nothingYet));
    EXPECT_FALSE(Game.Shows("210 000"));
    // Two seconds after the tab opens the final figure is still missing; a tap on the counter
    // brings it up.
    Use("Counter");
    EXPECT_TRUE(Game.Shows("210 000"));
    Use("Victims");
    EXPECT_FALSE(Game.FindControl("martin"));
    EXPECT_EQ(Profile::JackData().NotificationCount(), 3);
    // TapControl doesn't wait as Use does, so the figure has to be there at once on a second
    // visit.
    Game.TapControl("Suspects");
    EXPECT_TRUE(Game.Shows("210 000"));

    // Kill takes the place of the Quit in Restart, so the researched clue must already be stored.
    Game.Kill();
    Game.Launch();
    ASSERT_TRUE(Game.WaitForScene(SceneName::Lobby));
    EXPECT_EQ(Profile::JackData().ResearchedClues, 1);
}

TEST_F(FeatureScreens, TheLastClueOpensTheLastEpisode)
{
    Game.OpenMap(11, [] {
        // Fifteen of 16 clues are done and badges are plentiful, so one more Research is all that
        // episode 12 waits for.
        Profile::JackData() = {.TotalClues = 16, .ResearchedClues = 15, .Photos = 6};
        Profile::ChangeBadges(500, "", "");
    });
    EXPECT_EQ(Profile::GetEpisode(12).EpisodeState, EpisodeState::OpenedRequireJackClues);
    Use("MetagameJack");
    Use("Research");
    HearConversation();
    EXPECT_EQ(Profile::GetEpisode(12).EpisodeState, EpisodeState::Opened);
    Use("Victims");
    Use("chief");
    EXPECT_EQ(AboutDialog::Instance->Caption->Text(), Localization::GetMetagame("chief"));
}

// The tooltip stays open while the reputation goes from 24.4 to 75.1, so both the meter and the
// bonus must change in place, from the first entry of CoinBonus to the last.
TEST_F(FeatureScreens, TheReputationMeterAndItsTooltipFollowTheMood)
{
    Game.OpenMap(1, [] { Profile::SetReputation(24.4f); });
    DataBase::MetagameConfig().ReputationConfig.CoinBonus = {-10, 0, 12.5f};
    EXPECT_TRUE(Game.Shows("24%"));
    Use("Meter");
    EXPECT_TRUE(Game.Shows("-10%"));
    Profile::SetReputation(75.1f);
    EXPECT_TRUE(Game.Shows("75%"));
    EXPECT_TRUE(Game.Shows("+12.5%"));
    EXPECT_FALSE(Game.Shows("-10%"));
}

TEST_F(FeatureScreens, ABindingWithoutAUserIsAFailureEvenWithoutAnErrorText)
{
    Game.OpenMap();
    Use("Player");
    Use("Facebook");
    // Raised by hand with an empty error and no user: the missing user alone must bring the
    // message and keep the player panel open.
    ProfileManager::BindFacebookEvent.Raise("", nullptr);
    Game.Settle();
    EXPECT_TRUE(MessageBoxDialog::Instance->IsVisible());
    EXPECT_EQ(TopDialog::Instance->CurrentPanel(), TopDialog::PanelType::Player);
}

TEST_F(FeatureScreens, OnlyABindingThatTheProfileKnowsOffersThePortraits)
{
    Game.OpenMap();
    Use("Player");
    // The network signs the player in, but there is no user service to accept that.
    Use("Facebook");
    Use("owl");
    ASSERT_TRUE(Game.WaitUntil([] { return MessageBoxDialog::Instance->IsVisible(); }));
    ASSERT_TRUE(ProfileManager::IsFacebookBound());
    Game.Settle();
    Game.Tap({40, 400});
    Game.Settle();
    GoBack();
    Use("Player");
    EXPECT_TRUE(Game.FindControl("Facebook"));
    EXPECT_FALSE(Game.FindControl("Avatar3"));

    GoBack();
    // Writing the network into the profile takes the place of the acceptance that never came.
    // Being bound in ProfileManager alone doesn't offer the portraits.
    Profile::Data().SocialNetworkType = SocialNetworkType::Facebook;
    Use("Player");
    Use("Avatar3");
    EXPECT_EQ(TopDialog::Instance->Avatar->Picture.Name(), "avatar_3");
    Use("Photo");
    // The photo is stored as -1, apart from the numbered portraits, and logging out returns to
    // portrait 0.
    EXPECT_EQ(Profile::Avatar(), -1);
    Use("LogOutButton");
    EXPECT_EQ(TopDialog::Instance->Avatar->Picture.Name(), "avatar_0");
    EXPECT_TRUE(Game.FindControl("Facebook"));
}
}
}
