/*
 * Plays the episode map through its controls: quests, the gate to the next episode, the location
 * list, offers, the menu and the back key. MapRun waits for a control before tapping it, and the
 * tests then compare Profile and the visible windows. Several tests open the map a second time to
 * see what it remembers.
 */
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/HelperManager.h"
#include "Scripts/Features/CityQuests/CityQuestDialog.h"
#include "Scripts/Features/CityQuests/UICityQuestButton.h"
#include "Scripts/Shop/Miner/MinerOfferDialog.h"
#include "Scripts/Shop/Vip/VipSubscriptionDialog.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Map/UILocationPanel.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
namespace
{
struct MapRun : ShellRun
{
    // Waits until the control exists, since windows arrive over several frames, then taps it and
    // lets the screen settle. The path is printed if it never appears.
    void Click(std::string_view path)
    {
        ASSERT_TRUE(WaitUntil([&] { return FindControl(path).has_value(); }, 10)) << path;
        TapControl(path);
        Settle();
    }
};

int ActiveMarkers()
{
    // Markers are hidden by switching off their owner, so the length of CityQuestButtons would not
    // tell how many are shown.
    return int(std::ranges::count_if(EpisodeMapDialog::Instance->CityQuestButtons,
                                     [](const auto& marker) { return marker->Owner()->IsActive(); }));
}

TEST(Map, AQuestIsCompletedWithBoughtAndFoundItemsAndPaysOnce)
{
    MapRun run;
    run.OpenMap(3);
    CityQuestsData& quests = Profile::CityQuestsData();
    // A copy, because completion puts another quest in this place while the rewards are still to
    // be compared.
    const CityQuestConfig config = quests.CityQuests.at(0)->Config();
    // Starts at 1, which leaves Item0 as the one item to buy.
    for (int position = 1; position < CityQuestsConfig::ItemsPerQuest; ++position)
        Profile::GiveInventoryItem(config.GetItemID(position));
    const int diamonds = Profile::Diamonds(), coins = Profile::Coins();

    run.Click("Quest");
    EXPECT_FALSE(run.FindControl("FinishCaption"));
    EXPECT_FALSE(run.FindControl("Item1"));
    run.Click("Item0");
    run.Click("Buy");
    run.Click("Buy");
    EXPECT_EQ(Profile::Diamonds(), diamonds - DataBase::MetagameConfig().ReputationConfig.InventoryItemGemCost);
    run.Click("FinishCaption");
    // The reward is not there yet at this point. It is compared after the block on input has
    // ended.
    EXPECT_EQ(Profile::Badges(), 0);
    ASSERT_TRUE(run.WaitUntil([&] { return !run.IsBlocked(); }));

    EXPECT_EQ(Profile::Badges(), config.Badges);
    EXPECT_EQ(Profile::Coins(), coins + config.Coins);
    EXPECT_EQ(std::ranges::max(quests.InventoryAmount), 0);
    // The next quest took another marker's place; a refresh must not show it twice.
    EpisodeMapDialog::Instance->Setup();
    EXPECT_EQ(ActiveMarkers(), int(quests.CityQuests.size()));
}

TEST(Map, AQuestWindowThatWasOpenComesBackButAnEmptySlotOpensNothing)
{
    MapRun run;
    run.OpenMap();
    run.Click("Quest");
    run.OpenMap();
    EXPECT_TRUE(CityQuestDialog::Instance->IsVisible());

    // A reference into the profile: moving it to the next location, with wrap-around, points the
    // map at a place without a quest. The map must then open plainly and reset the index to -1.
    int& slot = Profile::CityQuestsData().LastMapLocationIndex;
    slot = (slot + 1) % CityQuestsConfig::MapLocationCount;
    run.OpenMap();
    run.TakeErrors();
    EXPECT_FALSE(CityQuestDialog::Instance->IsVisible());
    EXPECT_TRUE(TopDialog::Instance->IsVisible());
    EXPECT_EQ(slot, -1);
}

TEST(Map, TheGateTakesItsPriceOnlyAsTheEpisodeBegins)
{
    for (const bool quitInFlight : {true, false})
    {
        MapRun run;
        run.OpenMap(5, [] { Profile::Data().Badges = 1; });
        const MetagameConfig& config = DataBase::MetagameConfig();
        // The one badge in hand counts, and diamonds pay for the missing ones: if 4 were required,
        // 3 times GemsForBadge would be due.
        const int diamonds = Profile::Diamonds(), price = (config.GetRequiredBadges(6) - 1) * config.GemsForBadge;
        // With a price of 0 the diamonds would be equal in both rounds and prove nothing.
        ASSERT_GT(price, 0);
        run.Click("NextCase");
        ASSERT_TRUE(run.TapControl("OK"));
        // Long enough for the passage to start and too short for it to end, so quitting here must
        // leave episode, badge and diamonds as they were.
        run.Wait(0.6);
        if (quitInFlight)
        {
            run.Quit();
            run.Launch();
        }
        run.Wait(4);
        EXPECT_EQ(std::tuple(Profile::Data().ActiveEpisodeIndex, Profile::Badges(), Profile::Diamonds()),
                  quitInFlight ? std::tuple(5, 1, diamonds) : std::tuple(6, 0, diamonds - price));
    }
}

TEST(Map, TheListRemembersItsSelectionAndAPlayIsPaidOnce)
{
    MapRun run;
    run.OpenMap();
    run.Click("Locations");
    EXPECT_EQ(EpisodeMapDialog::Instance->LocationCards().size(),
              Profile::GetEpisode(0).Locations.size() + Profile::GetEpisode(1).Locations.size() + 1);
    run.Click("thorn/Select");
    // The map is opened anew, and the next tap on thorn works without a new selection.
    run.OpenMap();
    const int energy = Profile::Energy();
    run.Click("thorn/PlayPanel/PlayLocation");
    ASSERT_TRUE(run.WaitForScene("Hog"));
    EXPECT_EQ(Profile::Energy(), energy - Profile::EnergyPerGame());
    EXPECT_EQ(Profile::Location()->LocationID, "thorn");
}

TEST(Map, OffersTakeTurnsOnceASession)
{
    MapRun run;
    run.OpenMap(2, [] { Profile::Data().MinerData.State = MinerState::Usual; });
    const auto offered = [&run] {
        run.Away(400);
        run.Settle();
        // Read before the map is opened again, because that second opening in the same session
        // must show no offer at all.
        const std::pair shown(MinerOfferDialog::Instance->IsVisible(), VipSubscriptionDialog::Instance->IsVisible());
        run.OpenMap(2);
        EXPECT_FALSE(EpisodeMapDialog::Instance->HasOnTopWindows());
        return shown;
    };
    Profile::Data().LobbyPopupIndex = 2;
    EXPECT_EQ(offered(), std::pair(false, true));
    EXPECT_EQ(offered(), std::pair(true, false));
    // Two offers took the index from 2 to 1, so it wraps round.
    EXPECT_EQ(Profile::Data().LobbyPopupIndex, 1);
}

TEST(Map, TheMenusNewsIsNotHiddenByTheTopBar)
{
    MapRun run;
    run.OpenMap(3);
    const EpisodeMapDialog& map = *EpisodeMapDialog::Instance;
    const std::array news{map.AchievementsButton, map.CollectionButton, map.InventoryButton, map.MostWantedButton};
    for (const auto& button : news)
        button->Setup(true);
    run.Click("EpisodeMapDialog/Menu");
    // Y grows upwards: the strip's lower edge is its Min.y, and the top of a news mark, Max.y,
    // must stay below it.
    const float barBottom = TopDialog::Instance->Owner()->Find("Strip")->WorldRect().Min.y;
    for (const auto& button : news)
        EXPECT_LT(button->Panel->WorldRect().Max.y, barBottom) << button->Owner()->Name;
}

TEST(Map, TheBackKeyAsksBeforeLeaving)
{
    MapRun run;
    run.OpenMap();
    run.Back();
    run.Click("OK");
    EXPECT_FALSE(run.IsRunning());
}
}
}
