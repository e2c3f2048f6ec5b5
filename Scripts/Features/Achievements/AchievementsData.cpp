/*
 * Turns reported deeds into amounts, amounts into levels, and levels into announcements and saves.
 * Give, GiveOneLevel, the GiveSecret overloads and Update change a record's Amount and hand a
 * level that is reached to Complete, which stores it, raises the event and counts it towards
 * CompleteAchievements. Records are looked up with the type as the index, so the list must hold
 * one record per type, in enum order, before these are called. No diamonds are paid here: a level
 * stays owed until Taken catches up with Level. UpdateGooglePlayAchievements compares the records
 * with the service's own state and sends the difference.
 */
#include "Scripts/Features/Achievements/AchievementsData.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Numbers.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Social/GPSAchievement.h"
#include "Scripts/Services/Social/GooglePlayGamesManager.h"

#include <numeric>

namespace Lanternfold
{
namespace
{
constexpr int TopLevel = 3;

// Leans on the order of the enum: types declared up to CompleteEpisode count, later ones must be
// named here. Give refuses the rest with an error.
bool IsCounted(AchievementType type)
{
    using enum AchievementType;
    return type <= CompleteEpisode || type == UseFood || type == InvestigateJackClues || type == Scoring ||
           type == Helpers;
}

// Level is the number of levels reached, so it is also the index of the next one. The bounds check
// comes first because after the last level that index is one past the end.
bool HasReachedNextLevel(const AchievementData& achievement)
{
    const auto& levels = achievement.Config().Levels;
    return achievement.Level < CountOf(levels) && achievement.Amount >= levels[achievement.Level].Required;
}

// The last goal can be overshot, and the stored amount is then cut back to it: with goals of 10,
// 50 and 100, an Amount of 130 at level 3 becomes 100.
void FreezeAtTopLevel(AchievementData& achievement)
{
    if (achievement.Level == TopLevel)
        achievement.Amount = achievement.Config().Levels[TopLevel - 1].Required;
}

void UnlockOnService(AchievementType type)
{
    if (GooglePlayGamesManager::Instance)
        GooglePlayGamesManager::Instance->UnlockAchievement(type);
}

void IncrementOnService(AchievementType type, int steps)
{
    const std::string id = GPSAchievement::Convert(type)->Id;
    // Zero steps are normal, as when GetMissingSteps finds that the service has already caught up.
    if (GooglePlayGamesManager::Instance && steps > 0 && !id.empty())
        GooglePlayGamesManager::Instance->IncrementAchievement(id, steps);
}
}

const AchievementConfig& AchievementData::Config() const
{
    return DataBase::MetagameConfig().AchievementConfigs.at(static_cast<int>(AchievementType));
}

void AchievementsData::Reset()
{
    *this = AchievementsData();
    // One record per config, in config order, which is what lets Get use the type as an index.
    for (int index = 0; index < CountOf(DataBase::MetagameConfig().AchievementConfigs); ++index)
        Achievements.push_back({.AchievementType = static_cast<AchievementType>(index)});
}

void AchievementsData::Give(AchievementType type, int amount)
{
    AchievementData& achievement = Get(type);
    if (achievement.Config().Secret)
    {
        Log::Error("Secret Achievement wrong place <{0}>", EnumName(type));
        return;
    }
    // This is only logged; counting goes on, and HasReachedNextLevel keeps within the levels that
    // exist.
    if (CountOf(achievement.Config().Levels) != TopLevel)
        Log::Error("Wrong AchievementConfig for <{0}>", EnumName(type));
    if (achievement.Level == TopLevel)
        return;
    if (!IsCounted(type))
    {
        Log::Error("Achievement <{0}> not handled", EnumName(type));
        return;
    }

    const int before = achievement.Amount;
    achievement.Amount = AddSaturated(before, amount);
    // One amount may cross several levels, which are completed one by one so that each raises its
    // own event. With goals of 10, 50 and 100, going from 5 to 60 completes levels 1 and 2.
    while (HasReachedNextLevel(achievement))
    {
        const int level = achievement.Level + 1;
        if (level == 1)
        {
            const int step = GPSAchievement::Convert(type)->Increment;
            IncrementOnService(type, achievement.Amount / step - before / step);
        }
        Complete(achievement, level);
        if (level == 1)
            UnlockOnService(type);
    }
    FreezeAtTopLevel(achievement);
}

void AchievementsData::GiveOneLevel(AchievementType type)
{
    AchievementData& achievement = Get(type);
    if (achievement.Config().Levels.size() != 1)
        Log::Error("Wrong AchievementConfig <{0}>", EnumName(type));
    if (achievement.Level == 1 || type != AchievementType::RevealJack)
        return;

    Log::Info("AchievementType.JackReveal");
    achievement.Amount = 1;
    if (achievement.Config().Levels.at(0).Required == 1)
    {
        Complete(achievement, 1);
        UnlockOnService(type);
    }
}

void AchievementsData::GiveSecret(AchievementType type, int amount)
{
    AchievementData& achievement = Get(type);
    if (!achievement.Config().Secret)
    {
        Log::Error("Achievement wrong place <{0}>", EnumName(type));
        return;
    }
    if (achievement.Config().Levels.size() != 1)
        Log::Error("Wrong AchievementConfig <{0}>", EnumName(type));
    // The order matters: IsSecretReached changes Amount and the list of plays, so it must not run
    // once the secret is won.
    if (achievement.Level == 1 || !IsSecretReached(achievement, amount))
        return;
    Complete(achievement, 1);
    UnlockOnService(type);
}

bool AchievementsData::IsSecretReached(AchievementData& achievement, int amount)
{
    const int required = achievement.Config().Levels.at(0).Required;
    switch (achievement.AchievementType)
    {
    // Less is better here, so Amount holds the latest result and not a running total.
    case AchievementType::SecretFastFind:
        achievement.Amount = amount;
        return amount <= required;
    case AchievementType::SecretScore:
    case AchievementType::SecretEnergy:
        achievement.Amount = amount;
        return amount >= required;
    case AchievementType::SecretNoMistake:
        // Amount is a streak that a report above zero breaks. With 3 required, the reports 0, 0,
        // 2, 0, 0, 0 give 1, 2, 0, 1, 2, 3, and the last one wins.
        achievement.Amount = amount > 0 ? 0 : achievement.Amount + 1;
        return amount <= 0 && achievement.Amount >= required;
    case AchievementType::SecretFindItems: {
        const double now = Globals::GetGlobalTime();
        // The window slides: plays more than a day old drop out, and the total is then summed
        // afresh from those that remain.
        std::erase_if(SecretFindItems, [&](const IntFloatPair& play) { return now - play.Value > Globals::OneDay; });
        SecretFindItems.push_back({amount, now});
        achievement.Amount = 0;
        for (const IntFloatPair& play : SecretFindItems)
            achievement.Amount = AddSaturated(achievement.Amount, play.Count);
        return achievement.Amount >= required;
    }
    case AchievementType::SecretStars:
        return amount < required;
    default:
        return false;
    }
}

// The list keeps one entry per episode and grows no further than the required number. Playing a
// known episode again only renews its time; when the list is full, a new episode replaces the one
// played longest ago.
void AchievementsData::GiveSecret(AchievementType type, const std::string& episodeID)
{
    if (type != AchievementType::SecretSearchEpisodes)
    {
        Log::Error("Wrong achievement <{0}>", EnumName(type));
        return;
    }
    AchievementData& achievement = Get(type);
    if (achievement.Level == 1)
        return;

    const int required = achievement.Config().Levels.at(0).Required;
    const double now = Globals::GetGlobalTime();
    const auto oldest = [&] { return std::ranges::min_element(SecretSearchEpisodes, {}, &StringFloatPair::Value); };
    if (StringFloatPair* known = FindByID(SecretSearchEpisodes, episodeID))
        known->Value = now;
    else if (CountOf(SecretSearchEpisodes) < required)
        SecretSearchEpisodes.push_back({episodeID, now});
    else
        *oldest() = {episodeID, now};

    // If even the oldest entry is within a day, all of them are. With 3 required and plays of A at
    // hour 0, B at 10, C at 30 and D at 32, C fails because A is 30 hours old; D then replaces A,
    // and B, at 22 hours, lets it pass.
    if (CountOf(SecretSearchEpisodes) >= required && now - oldest()->Value <= Globals::OneDay)
        Complete(achievement, 1);
}

void AchievementsData::Update(float elapsedTime)
{
    AchievementData& achievement = Get(AchievementType::PlayEveryDay);
    if (achievement.Level == TopLevel)
        return;
    if (elapsedTime > Globals::OneDay)
    {
        PlayEveryDay = 0;
        // A broken run costs the days since the last level, but not the level itself: Amount falls
        // back to that level's goal, or to 0 before the first.
        achievement.Amount =
            achievement.Level == 0 ? 0 : achievement.Config().Levels.at(achievement.Level - 1).Required;
        return;
    }

    PlayEveryDay += elapsedTime;
    const int days = static_cast<int>(PlayEveryDay / Globals::OneDay);
    // PlayEveryDay restarts from zero after a break while Amount may not, so a new run shows no
    // progress until it is longer than the goal already met.
    if (days <= achievement.Amount)
        return;
    achievement.Amount = days;
    while (HasReachedNextLevel(achievement))
    {
        Complete(achievement, achievement.Level + 1);
        if (achievement.Level == 1)
            UnlockOnService(AchievementType::PlayEveryDay);
    }
    FreezeAtTopLevel(achievement);
}

void AchievementsData::Complete(AchievementData& achievement, int level)
{
    // Level is stored before the event is raised, so a listener that reads the record sees the new
    // level. Level n has its award at index n - 1.
    achievement.Level = level;
    AchievementCompletedEvent.Raise(achievement.AchievementType, level,
                                    achievement.Config().Levels.at(level - 1).AwardDiamonds);
    // Without this check the levels of CompleteAchievements would count towards itself. The nested
    // Give does not resize the list, so the caller's reference stays valid.
    if (achievement.AchievementType != AchievementType::CompleteAchievements)
        Give(AchievementType::CompleteAchievements, 1);
    // The caller may be halfway through a purchase, with the coins taken and the goods not yet given.
    Profile::SaveAtEndOfFrame();
}

// Adds up levels, not achievements: records at levels 3, 1 and 0 count as 4.
int AchievementsData::GetCompletedCount() const
{
    return std::transform_reduce(Achievements.begin(), Achievements.end(), 0, std::plus(),
                                 std::mem_fn(&AchievementData::Level));
}

int AchievementsData::GetFirstNotTakenIndex() const
{
    for (int index = 0; index < CountOf(Achievements); ++index)
        if (Achievements[index].Level > 0 && Achievements[index].Taken != Achievements[index].Level)
            return index;
    return -1;
}

void AchievementsData::UpdateGooglePlayAchievements()
{
    if (!GooglePlayGamesManager::Instance)
        return;
    // The answer comes later, when a cloud copy may have replaced this record.
    GooglePlayGamesManager::Instance->GetAchievements([](const std::vector<GamesService::Achievement>& states) {
        for (const AchievementData& achievement : Profile::AchievementsData().Achievements)
        {
            const GPSAchievement descriptor = *GPSAchievement::Convert(achievement.AchievementType);
            const auto* state = FindByID(states, descriptor.Id);
            if (descriptor.Id.empty() || !state || state->Completed)
                continue;
            // Incremental achievements are sent even before their first level, since the service
            // shows partial progress; the others have nothing to send until that level is reached.
            if (descriptor.Incremental)
                IncrementOnService(achievement.AchievementType, GetMissingSteps(achievement, state->PercentCompleted));
            else if (achievement.Level > 0)
                UnlockOnService(achievement.AchievementType);
        }
    });
}

int AchievementsData::GetMissingSteps(const AchievementData& achievement, double servicePercent)
{
    const int required = achievement.Config().Levels.at(0).Required;
    // The service's total stands for the first level alone, while Amount goes on counting towards
    // later ones, hence the clamp.
    const int amount = std::clamp(achievement.Amount, 0, required);
    if (100.0 * amount / required <= servicePercent)
        return 0;
    const int step = GPSAchievement::Convert(achievement.AchievementType)->Increment;
    // With 50 required, a step of 5, an Amount of 32 and the service at 40 percent, this gives 32
    // / 5 - 20 / 5 = 6 - 4 = 2 steps. The percentage is rounded because a product such as 0.29 *
    // 100 falls just short of 29 and would lose a count if cut off.
    return std::max(0, amount / step - RoundToInt(servicePercent / 100 * required) / step);
}
}
