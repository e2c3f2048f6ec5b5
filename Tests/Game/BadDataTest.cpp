/*
 * Feeds the game damaged saves, cloud copies and remote settings, and checks that it still starts
 * and plays on without exceptions. SetUp plays to a known place and keeps the profile as Record;
 * each round derives its input from that, restarts the game and lets the automatic player go on
 * for a while. The test parameter seeds the damage, so a failing round can be repeated.
 */
#include "GameRun.h"

#include "Engine/Core/Files.h"
#include "Engine/Serialization/Encoding.h"
#include "Engine/Serialization/Serializer.h"
#include "Platform/SettingsStore.h"
#include "Scripts/Services/Account/ProfileLoader.h"
#include "Tests/Support/Mutator.h"

namespace Lanternfold
{
namespace
{
// A player in the middle of the season, with quests, a challenge and an event on the map.
class BadData : public testing::TestWithParam<int>
{
protected:
    static constexpr int Rounds = 10;

    GameRun Run{{.Now = "2026-10-25T10:00:00"}};
    Mutator Damage{unsigned(GetParam())};
    Document Record;

    void SetUp() override
    {
        Run.BeginEpisode(3);
        ASSERT_TRUE(Run.PlaysTo(3, 8));
        Run.Away(40000);
        Record = ToDocument(Profile::Data());
    }

    void Restart(const std::string& save)
    {
        // The save has to be stored before the launch, which is when the game reads it.
        SettingsStore::Current().Set(Profile::Key, save);
        SettingsStore::Current().Flush();
        Run.Launch();
        ASSERT_TRUE(Run.WaitUntil(Profile::Exists));
    }

    // How far the player gets is the data's affair.
    void PlayALittle()
    {
        const double end = Time::Now() + 20;
        Run.Player.PlayUntil([end] { return Time::Now() > end; });
        Run.Away(100000);
        Run.Wait(2);
        // Only exceptions count as failures; the game may report other errors about odd data.
        EXPECT_EQ(Mutator::Exceptions(Run.TakeErrors()), std::vector<std::string>());
    }
};

TEST_P(BadData, ADamagedSaveIsKeptWhenItCannotBeUsedAsItStands)
{
    for (int round = 0; round < Rounds; ++round)
    {
        const std::string save = WriteXml(Damage.Damaged(Record, 12), "utf-16");
        SCOPED_TRACE(round);
        Restart(save);
        // Errors after the launch mean that the save was not usable as it stood, and then the
        // backup must equal it exactly.
        if (!Run.TakeErrors().empty())
        {
            EXPECT_TRUE(SettingsStore::Current().Get(Profile::BackupKey) == save);
        }
        PlayALittle();
    }
}

TEST_P(BadData, ADamagedCloudCopyIsRefusedOrRepaired)
{
    for (int round = 0; round < Rounds; ++round)
    {
        SCOPED_TRACE(round);
        // Each round starts from the undamaged record, as the round before has played on and
        // changed the profile.
        Restart(WriteXml(Record, "utf-16"));
        ASSERT_TRUE(Run.WaitForScene("Lobby"));
        ProfileLoader::Buffer = EncodeBase64(Deflate(WriteJson(Damage.Damaged(Record, 2), {.EnumsAsNumbers = true})));
        try
        {
            // This first reading only sorts the cases: a copy that raises a SerializationError
            // counts as refused and ends the round, while one that can be read goes through the
            // real load below.
            Profile::GetProfileData(1, ProfileLoader::Buffer);
        }
        catch (const SerializationError&)
        {
            continue;
        }
        ProfileLoader::Load();
        PlayALittle();
    }
}

TEST_P(BadData, OddRemoteSettingsLeaveTheSaveAlone)
{
    const auto keys =
        Split("DailyGiftConfig_SecondsPerDay MinerConfig PigBankConfig additional_seconds_cost blink_timer "
              "cake_time coins_for_video_multiplier daily_challenge_energy_cost energy_per_completed_game "
              "energy_per_game episode_required_badges event_2_start_date event_halloween_end_date "
              "hints_for_ad interstitial_min_level inventory_item_cost min_load_save_interval offer_list "
              "reputation_bonus_trust rewarded_video_restore_time shop_offer_1 skip_video_time",
              ' ');
    for (int round = 0; round < Rounds; ++round)
    {
        SCOPED_TRACE(round);
        Document settings{DocumentKind::Record};
        for (const std::string& key : keys)
            settings.Children.push_back(Damage.OddValue(key));
        Files::WriteAtomically(Run.DataFolder() / "remote-settings.json", WriteJson(settings));
        Restart(WriteXml(Record, "utf-16"));
        PlayALittle();
        // Pairs compare the episode first, so (4, 0) passes and (3, 7) does not: progress may grow
        // but not shrink.
        EXPECT_GE(GameRun::Place(), std::pair(3, 8));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BadData, testing::Values(1));
// Range leaves out its end, so these are seeds 2 to 9.
INSTANTIATE_TEST_SUITE_P(LongSeeds, BadData, testing::Range(2, 10));
}
}
