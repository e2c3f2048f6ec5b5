/*
 * Works out from the loaded configuration whether a player can get through the game without being
 * stuck or short of coins. The tests take a bad case for the player, such as the smallest quest
 * reward, and compare it with what the content demands. A changed price, reward or requirement can
 * therefore fail here although its file loads without an error.
 */
#include "Scripts/App/Containers/Lookup.h"
#include "Tests/Support/DataRun.h"

#include <numeric>

namespace Lanternfold
{
namespace
{
constexpr int StorySearches = 137;
constexpr int MostPlaysForAGate = 10;

TEST(Balance, NoGateTakesMoreThanTenPlays)
{
    DataRun run;
    const MetagameConfig& config = DataBase::MetagameConfig();
    ASSERT_EQ(config.EpisodeRequireBadges.size(), DataBase::Instance->Episodes.size());
    ASSERT_GE(config.CityQuestsConfig.MinCount, 1);

    const int fewestBadges = std::ranges::min(config.CityQuestsConfig.Configs, {}, &CityQuestConfig::Badges).Badges;
    // Integer division drops a quest that ten plays leave unfinished. The highest gate must open
    // even if each finished quest pays the fewest badges.
    const int quests = MostPlaysForAGate / CityQuestsConfig::ItemsPerQuest;
    EXPECT_LE(std::ranges::max(config.EpisodeRequireBadges), quests * fewestBadges);
    EXPECT_LE(config.GetRequiredBadges(2), fewestBadges) << "the tutorial's one quest must open episode 2";
}

TEST(Balance, TheStoryAlonePaysForTheCaseFile)
{
    DataRun run;
    const MetagameConfig& config = DataBase::MetagameConfig();

    // A player who never makes a combo, never has time left, and leaves the city sad.
    const std::vector<int>& items = config.LocationStageConfigs[0].Configs[0].RequiredItems;
    const int score = std::reduce(items.begin(), items.end()) * config.GetScoreForGameType(LocationGameType::Words);
    int coinsPerPlay = score / config.ScoreToCoinConversionCost;
    coinsPerPlay += config.ReputationConfig.GetCoinBonus(coinsPerPlay, 0);
    // These searches are left out of the income, so 137 - 9 = 128 plays are paid.
    const int lastEpisodeSearches = 9;
    const int fewestQuestCoins = std::ranges::min(config.CityQuestsConfig.Configs, {}, &CityQuestConfig::Coins).Coins;
    const int mostBadges = std::ranges::max(config.CityQuestsConfig.Configs, {}, &CityQuestConfig::Badges).Badges;
    // Dividing by the largest reward gives a low number of quests, and each is then paid at the
    // lowest rate, so the earnings stay a cautious estimate.
    const int quests = std::reduce(config.EpisodeRequireBadges.begin(), config.EpisodeRequireBadges.end()) / mostBadges;
    const int earned =
        config.DefaultCoins + (StorySearches - lastEpisodeSearches) * coinsPerPlay + quests * fewestQuestCoins;

    int cost = 0;
    for (const JackConfigRecord& clue : config.JackConfig.Records)
        cost += clue.ResearchCost;
    EXPECT_LE(cost, earned);
}

TEST(Balance, RoomsCanBeFinishedWithoutLootboxesAndNeverMakeEnergyFree)
{
    DataRun run;
    const MetagameConfig& config = DataBase::MetagameConfig();
    EXPECT_EQ(config.GetCustomizationLocation(CustomizationName::KateOffice).Groups[0].GetCleanRepairItem()->CoinCost,
              0);

    float bestBonus = 0;
    for (const CustomizationLocationConfig& room : config.CustomizationLocations)
    {
        // Object IDs run on from 1 through all groups of a room, in the order of the file, while
        // items of other types must carry -1.
        int nextID = 1;
        for (const CustomizationGroupConfig& group : room.Groups)
        {
            EXPECT_TRUE(!group.GetFirstItem() || !group.GetFirstItem()->Premium);
            bestBonus += std::ranges::max(group.Items, {}, &CustomizationItemConfig::DecreaseSeconds).DecreaseSeconds;
            for (const CustomizationItemConfig& item : group.Items)
                EXPECT_EQ(item.ObjectID, item.ItemType == CustomizationItemType::Object ? nextID++ : -1);
        }
    }
    // The best item of each group in all rooms together must save less time than a full bar takes
    // to refill.
    EXPECT_LT(bestBonus, config.DefaultOneEnergyRecoveryTime * static_cast<float>(config.EnergyMaxDefault));
}
}
}
