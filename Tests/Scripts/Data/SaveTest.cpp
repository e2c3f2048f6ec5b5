/*
 * Checks how the player's record is written as XML, read back, repaired, set aside when damaged
 * and migrated from older format versions. A test either hands raw text to DataRun as the stored
 * save or arranges a record and passes it through LoadOldSave, then reads the result from the live
 * profile. Kill followed by a start-up call stands for a restart, so what survives it must have
 * reached the settings store. Text that could not be taken over in full is looked for under
 * Profile::BackupKey. The last test covers the XML helpers for plain files.
 */
#include "Platform/SettingsStore.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/XML.h"
#include "Tests/Support/DataRun.h"

namespace Lanternfold
{
namespace
{
// The elements go in unescaped, so a test can pass broken or unknown markup on purpose. The
// default version, 10, is the one a loaded profile carries afterwards, so such a save needs no
// migration.
std::string SaveOf(const std::string& elements, int version = 10)
{
    return Format(
        "<?xml version=\"1.0\" encoding=\"utf-16\"?><ProfileData><VersionInt>{0}</VersionInt>{1}</ProfileData>",
        version, elements);
}

// Makes a new player, changed by `arrange`, the live record as if it had been saved in that version.
void LoadOldSave(int version, const std::function<void(ProfileData&)>& arrange)
{
    ProfileData data = Profile::Create();
    // Version and episode are set before `arrange` runs, so a test can still override them. The
    // trip through XML text makes Replace work on what a stored save can hold, not on the record
    // in memory.
    data.VersionInt = version;
    data.ActiveEpisodeIndex = 1;
    arrange(data);
    Profile::Replace(FromXml<ProfileData>(ToXml(data)));
}

TEST(Save, ANewPlayerIsWrittenInTheFormatsOrder)
{
    DataRun run;
    // One tracked ad gives its list an element; the check for a nested <float> below needs it.
    Profile::Data().TrackVantixRewardedVideo();
    Profile::Save(true);
    const std::string xml = run.SavedValue(Profile::Key);

    std::vector<std::string> names;
    // Only the names and order of the top-level elements are compared here, so a field added to
    // the record must also be added to this list at its place.
    for (const Document& element : ParseXml(xml).Children)
        names.push_back(element.Name);
    EXPECT_EQ(Join(names, " "),
              "VersionInt PlayerID Language LastEvent Avatar Tutorial Level Experience Badges Coins Diamonds Energy "
              "EnergySubscription VipSubscription VipProduct ExtendedEnergyBar TimeToVipCase "
              "LastShowVipSubscrptionTime Hints Tickets Sound Music Food JournalData CollectionsData "
              "MostWantedNotification FyberAd VantixInterstitialAds FirstPurchased FirstLaunch FirstEnergyShow "
              "LastTime LastEnergyTime LastDailyRewardTime DailyRewardVideoShown DailyRewardPlayed Reputation "
              "ReputationLastDescreaseTime TimestampServer TimestampLocal InvitedFriends rewarded_ads_watched "
              "interstitial_ads_watched JustBought LocationScrollPosition BoughtShopOffers CakesCount CakeTimer "
              "Rated LobbyPopupIndex SaleData Episodes LastSelectedEpisode LastSelectedLocation ActiveEpisodeIndex "
              "AchievementsData JackData FacebookRewarded FacebookLiked CustomizationData CityQuestData "
              "DailyChallengeData EventData MostWantedData LocationPanel SocialNetworkType EpisodeRestartIndex "
              "PrivacyPolicy OneEnergyRecoveryTime iOSNotifications PurchasesString PigBankData MinerData "
              "DailyGiftTimer DailyGiftDay DailyGiftState PaidTotal");
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ProfileData xmlns:xsi="));
    for (const char* piece : {"<FyberAd>\n    <float>", "<Food>\n    <StringIntPair>", "<EpisodeState>InProgress<"})
        EXPECT_NE(xml.find(piece), xml.npos) << piece;
}

TEST(Save, APlayedRecordComesBackEqualWithoutRepairs)
{
    DataRun run;
    ProfileData& data = Profile::Data();
    data.Tutorial = 30;
    // These values are easy to lose on the way: characters that XML must escape, a number too
    // large for 32 bits, and an empty optional part.
    data.Segment = "<B> & \"ü\"";
    data.TimestampServer = 1772445600123456;
    data.EventData.reset();
    Profile::UnlockLocation("Office", "laboratory");
    data.CityQuestData.GenerateQuests();
    data.DailyChallengeData.Generate(false);
    data.JournalData.Add("Episode_1", "journal_1", true);
    data.SaleData.TrackPurchase("Sale1", "sale_1_1");
    data.AchievementsData.GiveSecret(AchievementType::SecretFindItems, 7);
    Profile::Save(true);
    // Taken after the save, so that a change made by saving itself does not show up as a
    // difference.
    const std::string before = ToJson(data);

    run.Kill();
    run.BeginStartUp();
    EXPECT_EQ(ToJson(Profile::Data()), before);
    EXPECT_EQ(Profile::CityQuestsData().CityQuests.size(), 1u);
    EXPECT_EQ(run.SavedValue(Profile::BackupKey), "");
}

TEST(Save, ASparseSaveKeepsWhatItHoldsAndIsFilledOut)
{
    // The text starts with a UTF-8 byte order mark although its header says utf-16, and it must
    // still load. The unknown element is skipped, the number in exponent form becomes 297086400,
    // and fields that are absent get their defaults or are filled out by the repairs.
    DataRun run({.Save = "\xEF\xBB\xBF" +
                         SaveOf("<Coins>77</Coins><Unknown>1</Unknown><FirstLaunch>2.970864E+08</FirstLaunch>")});
    const ProfileData& data = Profile::Data();
    EXPECT_EQ(data.Coins, 77);
    EXPECT_EQ(data.FirstLaunch, 297086400);
    EXPECT_EQ(data.EpisodeRestartIndex, 5);
    EXPECT_EQ(data.LocationScrollPosition, 1);
    EXPECT_EQ(Profile::ActiveEpisode().ID, "Episode_1");
    EXPECT_EQ(data.Episodes.size(), 13u);
    EXPECT_EQ(data.AchievementsData.Achievements.size(), 22u);
    EXPECT_EQ(data.CityQuestData.InventoryAmount.size(), 24u);
    EXPECT_EQ(data.CityQuestData.LastMapLocationIndex, -1);
    EXPECT_EQ(data.CustomizationData.Locations.size(), 4u);
    EXPECT_TRUE(DataRun::Logged("Profile repaired: JournalData"));
}

TEST(Save, AnUnreadableSaveStartsANewPlayerAndIsKept)
{
    // The first case is cut at 90 characters, inside the closing tag of Coins. The second gives
    // its length, 5, because it begins with a zero byte that would otherwise end the string at
    // once. The last is well-formed but has the wrong root.
    const std::string cases[] = {SaveOf("<Coins>77</Coins>").substr(0, 90), std::string("\0\xFF\x01<\x80", 5), " ",
                                 "<Other/>"};
    for (const std::string& text : cases)
    {
        DataRun run({.Save = text});
        run.ExpectErrors("FIX Profile\n");
        EXPECT_EQ(Profile::Coins(), DataBase::MetagameConfig().DefaultCoins);
        run.Quit();
        run.FinishStartUp();
        EXPECT_EQ(SettingsStore::Current().Get(Profile::BackupKey), text);
    }
}

TEST(Save, AnUnknownVersionIsToldOfAndKeptAsItWas)
{
    // Version 0 counts as none and starts a new player. The others keep their data and are only
    // logged. Tutorial stays 31 even for -1, so the renumbering that version 1 goes through is not
    // applied to it.
    for (const auto& [version, keepsCoins] : {std::pair{0, false}, {-1, true}, {11, true}, {999999, true}})
    {
        SCOPED_TRACE(version);
        const std::string text = SaveOf("<Coins>77</Coins><Tutorial>31</Tutorial><FromLater>1</FromLater>", version);
        DataRun run({.Save = text});
        if (version == 0)
            run.ExpectErrors("no format version");
        else
            EXPECT_TRUE(DataRun::Logged(Format("format version {0}, which this game does not know", version)));
        EXPECT_EQ(Profile::Data().VersionInt, 10);
        EXPECT_EQ(Profile::Coins() == 77 && Profile::Data().Tutorial == 31, keepsCoins);
        // Saving writes the record without the unknown element, so the untouched text must still
        // be found in the backup.
        Profile::Save(true);
        EXPECT_EQ(run.SavedValue(Profile::BackupKey), text);
    }
}

// Each damage sets its own copy aside, and the last save that loaded well stands in for the one that cannot be read.
TEST(Save, DamagesKeepTheirCopiesAndTheLastGoodSaveStandsIn)
{
    DataRun run;
    Profile::Data().Coins = 77;
    Profile::Save(true);
    // The save has to be loaded once before the damage begins, since only a save that loaded well
    // can stand in later.
    run.Kill();
    run.FinishStartUp();
    Profile::Save(true);
    const std::string good = run.SavedValue(Profile::Key);
    std::vector<std::string> damaged;
    for (int damage = 0; damage < 4; ++damage)
    {
        // Each round cuts at another length, from 60 to 63 characters, so that the copies can be
        // told apart.
        damaged.push_back(good.substr(0, 60 + damage));
        SettingsStore::Current().Set(Profile::Key, damaged.back());
        SettingsStore::Current().Flush();
        run.Kill();
        run.FinishStartUp();
        run.ExpectErrors("");
        EXPECT_TRUE(DataRun::Logged("the last save that loaded well is loaded in its place"));
        EXPECT_EQ(Profile::Coins(), 77) << damage;
        Profile::Save(true);
    }
    // Copies are kept newest first and limited to three: damage 3 is in the plain key, 2 and 1
    // follow, and the copy of damage 0 has dropped out.
    EXPECT_EQ(run.SavedValue(Profile::BackupKey), damaged[3]);
    EXPECT_EQ(run.SavedValue(Profile::BackupKey + std::string(".2")), damaged[2]);
    EXPECT_EQ(run.SavedValue(Profile::BackupKey + std::string(".3")), damaged[1]);
    EXPECT_FALSE(SettingsStore::Current().Has(Profile::BackupKey + std::string(".4")));

    // A new game by the player's wish is not undone by a damage after it.
    Profile::Reset();
    SettingsStore::Current().Set(Profile::Key, "<");
    SettingsStore::Current().Flush();
    run.Kill();
    run.FinishStartUp();
    run.ExpectErrors("FIX Profile");
    EXPECT_EQ(Profile::Coins(), DataBase::MetagameConfig().DefaultCoins);
}

TEST(Save, ABadFieldCostsOnlyThatField)
{
    // Each value fails in its own way: an unknown name falls back to En, a number beyond 32 bits
    // is logged, 900 and 40 are cut to the last level and episode, NaN becomes 0, and the
    // undefined entity does not spoil the rest of the document.
    const std::string text =
        SaveOf("<Language>Klingon</Language><Diamonds>99999999999</Diamonds><Coins>77</Coins>"
               "<Level>900</Level><Reputation>NaN</Reputation><ActiveEpisodeIndex>40</ActiveEpisodeIndex>"
               "<PlayerID>&secret;</PlayerID>");
    DataRun run({.Save = text});
    EXPECT_EQ(Profile::Coins(), 77);
    EXPECT_EQ(Profile::Data().Language, LanguageType::En);
    EXPECT_EQ(Profile::Level(), DataBase::MetagameConfig().MaxPlayerLevel());
    EXPECT_EQ(Profile::Reputation(), 0);
    EXPECT_EQ(Profile::ActiveEpisode().ID, "Episode_12");
    EXPECT_TRUE(DataRun::Logged("Diamonds: expected"));
    EXPECT_EQ(run.SavedValue(Profile::BackupKey), text);
}

TEST(Save, IndexesOutOfRangeAreRepairedAroundTheProgress)
{
    DataRun run;
    LoadOldSave(10, [](ProfileData& data) {
        data.Language = static_cast<LanguageType>(42);
        data.Episodes[3].Record = 55;
        data.Episodes[3].Locations[1] = {"Episode_3", "room", true, 5000, 0, 0, 1, 99, -4};
        std::ranges::reverse(data.Episodes[3].Locations);
        // This comes after the changes to Episodes[3], because erasing shifts the later indexes.
        // The repair must match episodes by ID: Episode_2 is put back at index 2 and Episode_3
        // returns to 3 with its record of 55.
        data.Episodes.erase(data.Episodes.begin() + 2);
        data.AchievementsData.Achievements.resize(1);
        // Achievements are matched by position, not by stored type: slot 0 becomes FindItem again
        // and keeps the 500, while Taken is cut from 9 to 3.
        data.AchievementsData.Achievements[0] = {AchievementType::Scoring, 500, 9, 9};
        data.CityQuestData.InventoryAmount = {3, -1};
        data.CityQuestData.CityQuests = {
            nullptr, std::make_shared<CityQuestData>(CityQuestData{.ConfigIndex = 99, .MapLocationIndex = -7})};
        data.CustomizationData.Locations[0].Groups[2].ObjectIDs = {2, 77};
        // Object 77 does not exist, so it is dropped from the owned list and the selection falls
        // back to the remaining 2.
        data.CustomizationData.Locations[0].Groups[2].ObjectID = 77;
        data.CustomizationData.Locations[1].Groups.clear();
        data.DailyChallengeData.Configs.resize(2);
        data.EventData->EventIndex = 7;
        data.MinerData.MinerIndex = 7;
        data.SaleData.SaleID = "Gone";
    });

    ProfileData& data = Profile::Data();
    EXPECT_EQ(data.Language, LanguageType::En);
    EXPECT_EQ(data.Episodes[2].ID, "Episode_2");
    EXPECT_EQ(data.Episodes[3].Record, 55);
    const LocationData& room = data.Episodes[3].Locations[1];
    EXPECT_EQ(room.TotalScore, 5000);
    EXPECT_NO_THROW(Profile::GetLocationGameIntanceConfig(room, false));
    EXPECT_EQ(data.AchievementsData.Get(AchievementType::FindItem).Amount, 500);
    EXPECT_EQ(data.AchievementsData.Get(AchievementType::FindItem).Taken, 3);
    EXPECT_EQ(data.CityQuestData.InventoryAmount[0], 3);
    EXPECT_EQ(data.CityQuestData.InventoryAmount[1], 0);
    ASSERT_EQ(data.CityQuestData.CityQuests.size(), 1u);
    EXPECT_EQ(data.CityQuestData.CityQuests[0]->MapLocationIndex, 0);
    EXPECT_EQ(data.CityQuestData.CityQuests[0]->Locations.size(), 4u);
    EXPECT_NO_THROW(data.CityQuestData.CityQuests[0]->Config());
    EXPECT_EQ(data.CustomizationData.Locations[0].Groups[2].ObjectID, 2);
    EXPECT_FALSE(data.CustomizationData.Locations[1].Groups.empty());
    EXPECT_EQ(data.DailyChallengeData.Configs.size(), 5u);
    EXPECT_NO_THROW(data.EventData->GetMinigameConfig());
    EXPECT_NO_THROW(data.MinerData.GetOfferConfig());
    EXPECT_FALSE(data.SaleData.HasSale());
}

TEST(Migration, VersionOneRunsEveryStep)
{
    DataRun run;
    LoadOldSave(1, [](ProfileData& data) {
        data.Reputation = 0;
        data.Tutorial = 31;
        data.ActiveEpisodeIndex = 5;
        data.Episodes[5].Record = 18;
        data.PigBankData.Diamonds = data.MinerData.Day = 3;
        // Slot 2 is valid and stays. Slots 7 and 9 are out of range and take the lowest free ones,
        // 0 and 1. LastMapLocationIndex follows its quest from 9 to 1.
        for (const int slot : {2, 7, 9})
            data.CityQuestData.CityQuests.push_back(
                std::make_shared<CityQuestData>(CityQuestData{.MapLocationIndex = slot}));
        data.CityQuestData.LastMapLocationIndex = 9;
    });

    ProfileData& data = Profile::Data();
    EXPECT_EQ(data.VersionInt, 10);
    EXPECT_EQ(data.Reputation, DataBase::MetagameConfig().ReputationConfig.DefaultReputation);
    EXPECT_EQ(data.Episodes[5].Record, 19);
    EXPECT_TRUE(data.DailyChallengeData.Played);
    std::vector<int> slots;
    for (const CityQuestPtr& quest : data.CityQuestData.CityQuests)
        slots.push_back(quest->MapLocationIndex);
    EXPECT_EQ(slots, (std::vector{2, 0, 1}));
    EXPECT_EQ(data.CityQuestData.LastMapLocationIndex, 1);
    EXPECT_EQ(data.MostWantedData.IDs.size(), 4u);
    EXPECT_EQ(data.Tutorial, 29);
    EXPECT_EQ(data.PigBankData.Diamonds + data.MinerData.Day, 0);
}

TEST(Migration, StoryPositionsAndTutorialStepsAreRenumbered)
{
    DataRun run;
    struct Case
    {
        int Version, Episode, Record, NewRecord;
        bool LosesClue;
    };
    // A save from version 1 moves episode 5 only from record 18 on, so 17 stays. A save from
    // version 7 loses three positions in episode 1: 15 and 20 become 12 and 17, while 13 lies
    // inside the removed stretch, falls back to 12 and loses its clue. Other episodes and version
    // 8 are left alone.
    for (const Case& test : {Case{1, 5, 17, 17, false},
                             {2, 5, 18, 18, false},
                             {7, 1, 11, 11, false},
                             {7, 1, 13, 12, true},
                             {7, 1, 15, 12, false},
                             {7, 1, 20, 17, false},
                             {7, 2, 20, 20, false},
                             {8, 1, 20, 20, false}})
    {
        LoadOldSave(test.Version, [&](ProfileData& data) {
            // The index is set first because ActiveEpisode() looks the episode up by it.
            data.ActiveEpisodeIndex = test.Episode;
            data.ActiveEpisode().Record = test.Record;
            data.ActiveEpisode().ClueID = "letter";
            data.LastEvent = ScriptEventType::ClueFound;
        });
        EXPECT_EQ(Profile::ActiveEpisode().Record, test.NewRecord) << test.Version << ": " << test.Record;
        EXPECT_EQ(Profile::ActiveEpisode().ClueID.empty(), test.LosesClue);
        EXPECT_EQ(Profile::Data().LastEvent == ScriptEventType::None, test.LosesClue);
    }
    // Step 30 moves down by two, and 29 lands on the same 28 instead of 27.
    for (const auto& [step, newStep] : {std::pair{12, 12}, {29, 28}, {30, 28}})
    {
        LoadOldSave(6, [&](ProfileData& data) { data.Tutorial = step; });
        EXPECT_EQ(Profile::Data().Tutorial, newStep);
    }
}

TEST(Save, ResettingForgetsTheSelectionAndRestartingAnEpisodeKeepsItsState)
{
    DataRun run({.Locale = "pt_BR"});
    EXPECT_EQ(Profile::Data().Language, LanguageType::PtBr);
    EXPECT_EQ(ProfileData::DetectLanguage("Ukrainian"), LanguageType::Ru);
    EXPECT_EQ(ProfileData::DetectLanguage("Dutch"), LanguageType::En);

    Profile::ActiveEpisode().Record = 70;
    Profile::ActiveEpisode().Complete();
    Profile::ResetEpisode();
    // Reading the stored text without calling Save shows that ResetEpisode saves by itself. It
    // clears the record but not the completion.
    const auto saved = FromXml<ProfileData>(run.SavedValue(Profile::Key));
    EXPECT_EQ(saved.Episodes[1].Record, 0);
    EXPECT_TRUE(saved.Episodes[1].Completed());

    Profile::SelectLocation("Episode_1", "boat", false, -1);
    Profile::Data().Reset();
    EXPECT_EQ(Profile::Location(), nullptr);
}

TEST(Xml, FilesReadBackAndFailuresAreOnlyLogged)
{
    DataRun run;
    const auto file = run.DataFolder() / "pair.xml";
    XML::SaveToFile(file, StringIntPair{"Café", 3});
    EXPECT_TRUE(Files::Read(file)->starts_with("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    EXPECT_EQ(XML::LoadFromFile<StringIntPair>(file), (StringIntPair{"Café", 3}));

    EXPECT_FALSE(XML::LoadFromFile<IntPair>(file));
    run.ExpectErrors("expected <IntPair>");
    EXPECT_FALSE(XML::LoadFromResources<IntPair>("Nowhere"));
    run.ExpectErrors("File not found: Nowhere");
    // A regular file cannot hold another file, so this write must fail; the failure is reported as
    // an error and does not throw.
    XML::SaveToFile(file / "below.xml", IntPair{});
    run.ExpectErrors("below.xml");
}
}
}
