#include "Scripts/Data/Profile/ProfileMigration.h"

#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
namespace
{
// The record has not been repaired yet, so the steps take no index on trust.
EpisodeData* UnfinishedActiveEpisode(ProfileData& data, int index)
{
    const bool unfinished =
        data.ActiveEpisodeIndex == index && IsIndexOf(data.Episodes, index) && !data.Episodes[index].Completed();
    return unfinished ? &data.Episodes[index] : nullptr;
}

// Reputation arrived, and episode 5 gained a second sale record.
void Convert_1_to_2(ProfileData& data)
{
    data.Reputation = DataBase::MetagameConfig().ReputationConfig.DefaultReputation;
    data.ReputationLastDescreaseTime = Globals::GetGlobalTime();
    if (EpisodeData* episode = UnfinishedActiveEpisode(data, 5); episode && episode->Record > 17)
        ++episode->Record;
}

// The free first challenge is for new players only.
void Convert_2_to_3(ProfileData& data)
{
    data.DailyChallengeData.Played = true;
}

// The city map shrank to five quest slots.
void Convert_3_to_4(ProfileData& data)
{
    data.CityQuestData.MoveQuestsToFreeSlots();
}

// The most-wanted wall arrived; it starts with the criminals already caught.
void Convert_4_to_5(ProfileData& data)
{
    const int lastSolved = data.ActiveEpisodeIndex - (UnfinishedActiveEpisode(data, data.ActiveEpisodeIndex) ? 1 : 0);
    data.MostWantedData.Reset();
    for (const MostWantedRecordConfig& record : DataBase::MetagameConfig().MostWantedConfig.Records)
        if (record.Episode <= lastSolved)
            data.MostWantedData.Add(record.Id);
}

// Furniture began to speed up energy.
void Convert_5_to_6(ProfileData& data)
{
    data.CustomizationData.UpdateDecreaseTime();
}

// Two tutorial steps were removed.
void Convert_6_to_7(ProfileData& data)
{
    if (data.Tutorial == 29)
        data.Tutorial = 28;
    else if (data.Tutorial >= 30)
        data.Tutorial -= 2;
}

// Episode 1 lost its minigame, records 12 to 14.
void Convert_7_to_8(ProfileData& data)
{
    EpisodeData* episode = UnfinishedActiveEpisode(data, 1);
    if (!episode || episode->Record < 12)
        return;
    if (episode->Record > 14)
    {
        episode->Record -= 3;
        return;
    }
    episode->Record = 12;
    episode->SetClue("");
    data.LastEvent = ScriptEventType::None;
}

void Convert_8_to_9(ProfileData& data)
{
    data.PigBankData = PigBankData();
}

void Convert_9_to_10(ProfileData& data)
{
    data.MinerData = MinerData();
}

constexpr std::array Steps = {Convert_1_to_2, Convert_2_to_3, Convert_3_to_4, Convert_4_to_5, Convert_5_to_6,
                              Convert_6_to_7, Convert_7_to_8, Convert_8_to_9, Convert_9_to_10};
static_assert(Steps.size() == Profile::CurrentVersion - 1);
}

void MigrateProfile()
{
    ProfileData& data = Profile::Data();
    for (; data.VersionInt >= 1 && data.VersionInt < Profile::CurrentVersion; ++data.VersionInt)
        Steps[data.VersionInt - 1](data);
    data.VersionInt = Profile::CurrentVersion;
}
}
