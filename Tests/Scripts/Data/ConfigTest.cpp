/*
 * Checks how content is read, overridden by remote settings and swapped between episodes.
 * PublishRemoteSettings writes the settings file and sends the run away and back, after which the
 * tests read the values through DataBase and Profile. Bad input has to be reported with its source
 * and leave the rest working. The loading tests go through LoadEpisode or the EpisodeLoader scene,
 * which exchange the script and the localization of the episode together.
 */
#include "Engine/Core/Files.h"
#include "Engine/Core/Resources.h"
#include "Platform/Desktop/FileRemoteSettings.h"
#include "Scripts/Data/Config/ConfigChecks.h"
#include "Scripts/Data/Episodes/DefaultEpisodeConfig.h"
#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Tests/Support/DataRun.h"

namespace Lanternfold
{
namespace
{
// The settings are applied when the game returns, hence the second spent away; the step then runs
// a frame before the caller reads the values.
void PublishRemoteSettings(DataRun& run, std::string_view json)
{
    Files::WriteAtomically(run.DataFolder() / FileRemoteSettings::FileName, json);
    run.Away(1);
    run.Step();
}

TEST(Config, AContentErrorNamesItsFileAndField)
{
    DataRun run;
    const std::filesystem::path content = Resources::Root();
    // The damage is done to a copy in the data folder of the run, so the real content stays as it
    // is.
    const std::filesystem::path copy = run.DataFolder() / "Content";
    std::filesystem::create_directories(copy);
    struct Case
    {
        std::string File, Before, After, Error;
    };
    // Each case swaps one piece of text: a misspelt field, a wrong type, an unknown product, and a
    // field set in two files. In the last one Ads.json is edited, but the error names
    // Economy.json, where LikeLevel is met for the second time.
    const Case cases[] = {
        {"Economy", "\"CakeTime\"", "\"CakeTim\"", "Config/Economy.json: CakeTim: no such field"},
        {"Vip", "\"EnergySave\": 25", "\"EnergySave\": \"lots\"",
         "Config/Vip.json: VipConfig.EnergySave: expected a number"},
        {"Miner", "\"miner_2\"", "\"miner_9\"",
         "Config/Miner.json: MinerConfig.Offers.UsualProductID: Product not found <miner_9>"},
        {"Ads", "\"MaxVantixAds\"", "\"LikeLevel\"", "Config/Economy.json: LikeLevel: already set in Config/Ads.json"}};

    Resources::SetRoot(copy);
    for (const Case& test : cases)
    {
        // The folder is removed first because copying onto existing files would fail, and because
        // each case must carry only its own damage.
        std::filesystem::remove_all(copy / "Config");
        std::filesystem::copy(content / "Config", copy / "Config");
        const auto file = copy / "Config" / (test.File + ".json");
        Files::WriteAtomically(file, ReplaceAll(*Files::Read(file), test.Before, test.After));
        // Stays empty if nothing is thrown, and then the comparison below fails as well.
        std::string error;
        try
        {
            LoadMetagameConfig();
        }
        catch (const ConfigError& failure)
        {
            error = failure.what();
        }
        EXPECT_TRUE(error.starts_with(test.Error)) << test.File << ": " << error;
    }
    // The root is set once for the whole test program, so it has to be put back for the tests that
    // follow.
    Resources::SetRoot(content);
}

TEST(RemoteSettings, ApplyOnReturnAndFallBackWhenWithdrawn)
{
    DataRun run;
    MetagameConfig& config = DataBase::MetagameConfig();
    // The remote product below brings no price of its own, so this one must survive the
    // replacement.
    config.GetProductConfig("shop_offer_2")->LocalizedPrice = "5 kr";
    PublishRemoteSettings(
        run, R"({"energy_per_game": 7, "blink_timer": 2.5, "donut_cost": "3", "hints_for_ad_enabled": false,
        "daily_challenge_gem_cost": 9, "reputation_bonus_joy": 50, "episode_required_badges": "4,,6",
        "event_2_end_date": "02/01/2019", "PigBankConfig": {"MaxDiamonds": 300},
        "shop_offer_2": "{\"ID\": \"shop_offer_2\", \"Resources\": [{\"Name\": 0, \"Count\": 1000, \"BonusCount\": 200}]}"})");
    EXPECT_EQ(Profile::EnergyPerGame(), 7);
    EXPECT_EQ(config.GetFoodConfig("Donut")->DiamondCost, 3);
    EXPECT_FALSE(config.HintsForAdEnabled);
    EXPECT_EQ(config.DailyChallengeConfig.GemCost, 9);
    EXPECT_EQ(config.ReputationConfig.CoinBonus[2], 50);
    // The empty part of "4,,6" is skipped, so 6 lands at index 1, and index 2, for which nothing
    // was sent, falls back to its default.
    EXPECT_EQ(config.GetRequiredBadges(1), 6);
    EXPECT_EQ(config.GetRequiredBadges(2), config.DefaultEpisodeRequireBadges[2]);
    EXPECT_EQ(config.EventConfigs[1].EndDate, "02/01/2019");
    EXPECT_EQ(config.PigBankConfig.MaxDiamonds, 300);
    // The count of 1000 and the bonus of 200 are shown as one sum.
    EXPECT_EQ(config.GetProductConfig("shop_offer_2")->GetCompoundString(), "<sprite=3>1200");
    EXPECT_EQ(config.GetProductConfig("shop_offer_2")->GetPrice(), "5 kr");

    // The settings file outlives the restart, so its values must apply again without being
    // published anew.
    run.Quit();
    run.FinishStartUp();
    run.Step();
    EXPECT_EQ(Profile::EnergyPerGame(), 7);

    // An empty object withdraws all settings, and energy and badges return to their defaults.
    // BlinkTimer is still expected to read 2.5 afterwards.
    PublishRemoteSettings(run, "{}");
    EXPECT_EQ(Profile::EnergyPerGame(), DataBase::MetagameConfig().DefaultEnergyPerGame);
    EXPECT_EQ(DataBase::MetagameConfig().EpisodeRequireBadges, DataBase::MetagameConfig().DefaultEpisodeRequireBadges);
    EXPECT_EQ(DataBase::MetagameConfig().BlinkTimer, 2.5f);
}

TEST(RemoteSettings, AnUnusableValueIsLoggedAndStopsNothingElse)
{
    DataRun run;
    const MetagameConfig& config = DataBase::MetagameConfig();
    // Puts the fields that the cases aim at into one text, so that a bad value taken over even in
    // part shows up as a difference.
    const auto snapshot = [&] {
        return Format("{0} {1} {2} {3} {4} {5} {6} {7} {8}", config.DailyGiftConfig.SecondsPerDay,
                      config.MinerConfig.Offers.size(), config.MinerConfig.SecondsPerDay,
                      config.PigBankConfig.MaxDiamonds, config.ShopOffer.Items.size(), config.GetRequiredBadges(0),
                      config.EventConfigs[0].StartDate, config.EnergyPerGame, config.Products[0].Resources.size());
    };
    const std::string before = snapshot();
    const std::pair<const char*, const char*> cases[] = {
        {R"("DailyGiftConfig_SecondsPerDay": 0)", "DailyGiftConfig_SecondsPerDay"},
        {R"("MinerConfig": {"Offers": []})", "Can not parse MinerConfig: MinerConfig.Offers"},
        {R"("MinerConfig": {"SecondsPerDay": -1})", "SecondsPerDay"},
        {R"("PigBankConfig": "{")", "Can not parse PigBankConfig: "},
        {R"("PigBankConfig": {"MaxDiamonds": 0})", "MaxDiamonds"},
        {R"("offer_list": {"Items": [{"ID": "unicorn"}]})", "Can not parse ShopOffer: "},
        {R"("episode_required_badges": "4,x")", "Can't parse episode_required_badges"},
        {R"("event_halloween_start_date": "02/30/2018")", "not a date"},
        {R"("energy_per_game": "free")", "energy_per_game"},
        {R"("shop_offer_2": {"ID": "unicorn"})", "Product not found <shop_offer_2>"},
        {R"("shop_offer_1": {"ID": "shop_offer_1", "Resources": [{"Name": 9, "ID": "tin"}]})",
         "Can't parse product: <"}};

    int level = 50;
    for (const auto& [setting, error] : cases)
    {
        // The level rises from 51 to 61 over the eleven cases. A fresh number each time proves
        // that the good setting beside the bad one was applied in this round and is not left over
        // from the last.
        PublishRemoteSettings(run, Format(R"({{0}, "interstitial_min_level": {1}})", setting, ++level));
        run.ExpectErrors(error);
        EXPECT_EQ(snapshot(), before) << setting;
        EXPECT_EQ(config.InterstitialConfig.MinPlayerLevel, level) << setting;
    }
    // Here the whole document is broken, so the error names the file instead of a setting.
    PublishRemoteSettings(run, "[1, 2");
    run.ExpectErrors("remote-settings.json");
}

TEST(Episodes, LoadingOneDropsTheOtherAndOutlivesSceneChanges)
{
    DataRun run;
    bool loaded = false;
    // The flag turns true only if both parts of the episode exist at the moment of the callback.
    DataBase::Instance->LoadEpisode("Episode_1",
                                    [&] { loaded = EpisodeScriptConfig::Instance && EpisodeLocalization::Instance; });
    run.Step(2);
    EXPECT_TRUE(loaded);
    // Another scene is opened here, and the episode must survive that for the lookups below to
    // work.
    run.Open([](Node root) { root->Add<DefaultEpisodeConfig>(); });

    const std::string english = EpisodeLocalization::GetClue("casket");
    Profile::SetLanguageIndex(static_cast<int>(LanguageType::Ru));
    EXPECT_NE(EpisodeLocalization::GetClue("casket"), english);
    EXPECT_FALSE(EpisodeLocalization::HasFullscreen("nothing"));
    EXPECT_EQ(EpisodeLocalization::GetMessage("nothing"), "<not found>");
    run.ExpectErrors("GetMessage::key not found nothing");

    const EpisodeCharacterConfig* kate = EpisodeScriptConfig::Instance->GetCharacter("kate");
    ASSERT_TRUE(kate && EpisodeScriptConfig::Instance->GetCharacter("alan"));
    // The default config must hand out the very same object as the loaded episode, not a copy.
    EXPECT_EQ(DefaultEpisodeConfig::Instance->GetCharacter("kate"), kate);
    EXPECT_EQ(EpisodeScriptConfig::Instance->GetCharacter("nobody"), nullptr);
    run.ExpectErrors("Character not found <nobody>");

    run.LoadEpisode("Episode_2");
    EXPECT_EQ(EpisodeScriptConfig::Instance->EpisodeID, "Episode_2");
    bool calledAtOnce = false;
    // For Office the callback has to run before LoadEpisode returns, and the parts of Episode_2
    // must be gone by then.
    DataBase::Instance->LoadEpisode("Office", [&] { calledAtOnce = true; });
    EXPECT_TRUE(calledAtOnce && !EpisodeScriptConfig::Instance && !EpisodeLocalization::Instance);
}

TEST(Episodes, TheLoaderMovesOnToTheNextEpisode)
{
    DataRun run;
    run.LoadEpisode("Episode_1");
    SceneManager::Register("Lobby", [](Node) {});
    SceneManager::Load("EpisodeLoader");
    ASSERT_TRUE(run.WaitUntil([] { return SceneManager::IsOpen("Lobby"); }));
    EXPECT_EQ(Profile::ActiveEpisode().ID, "Episode_2");
    EXPECT_EQ(EpisodeScriptConfig::Instance->EpisodeID, "Episode_2");
}

TEST(Episodes, AllShippedContentPassesTheChecks)
{
    DataRun run;
    EXPECT_EQ(DataBase::Instance->Validate(), "Success!");
    DataBase::Instance->ValidateEpisodes();
    // The validation needs some frames to get through the episodes. The message is matched letter
    // by letter, so its spelling has to follow the log.
    run.Step(60);
    EXPECT_TRUE(DataRun::Logged("Validation successfull <Episode_12>"));
}

TEST(Episodes, ASecondDataBaseDoesNotTakeOver)
{
    DataRun run;
    const Ref<DataBase> first = DataBase::Instance;
    run.Open([](Node root) { root->Add<DataBase>(); });
    run.ExpectErrors("DataBase::Instance is not null");
    EXPECT_EQ(DataBase::Instance, first);
}
}
}
