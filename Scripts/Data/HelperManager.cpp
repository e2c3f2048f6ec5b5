/*
 * Drives the profile's timers by two routes: OnFrame gathers frame time into one-second ticks, and
 * UpdateLongTimers applies a whole absence in one step. Ticks wait until the first catch-up has
 * run, and they stop while the application is paused. Energy keeps its own time stamp,
 * LastEnergyTime, which both routes maintain so that a part-earned point is not lost between them.
 * Pausing ends the session, saves and schedules notifications; resuming starts a new session and
 * cancels them.
 */
#include "Scripts/Data/HelperManager.h"

#include "Engine/Core/Log.h"
#include "Platform/LocalNotifications.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
constexpr double NewSaleSessionGap = 300;
// A longer gap is taken for a broken clock.
constexpr double LongestGap = 365.0 * Globals::OneDay;

void Notify(float delay, StringName message)
{
    LocalNotifications::Current().Schedule(delay, {Localization::Get(StringName::NotificationTitle),
                                                   Localization::Get(message), HelperManager::NotificationColor});
}
}

void HelperManager::OnStarted()
{
    StartSession();
    LocalNotifications::Current().CancelAll();
}

void HelperManager::OnFrame()
{
    if (_Paused)
        return;
    // One tick a frame at most: the seconds of a long frame are ticked in the frames after it.
    _Time += Time::Delta();
    if (_Time < 1)
        return;
    // Subtracted rather than zeroed, so the fraction carries over: 1.02 leaves 0.02 for the next
    // tick.
    _Time -= 1;
    OnTimer();
}

void HelperManager::OnLateFrame()
{
    // Runs after the frame's work, so several requests made in one frame cost a single save.
    if (Profile::TakeSaveRequest())
        Save();
}

void HelperManager::OnApplicationPaused()
{
    _Paused = true;
    EndSession();
    Save();
    // Clears what is already scheduled first, so that repeated pauses do not pile up duplicates.
    LocalNotifications::Current().CancelAll();
    ScheduleNotification();
}

void HelperManager::OnApplicationResumed()
{
    _Paused = false;
    StartSession();
    LocalNotifications::Current().CancelAll();
    if (!Profile::Exists())
        return;
    // Must be measured before UpdateLongTimers, which moves LastTime up to now and would leave no
    // gap to see.
    if (Globals::GetGlobalTime() - Profile::Data().LastTime > NewSaleSessionGap)
        NewSaleSession = true;
    UpdateLongTimers();
    if (NewSaleSession)
        AppResumedEvent.Raise();
}

void HelperManager::OnApplicationQuit()
{
    EndSession();
    Save();
}

void HelperManager::OnTimer()
{
    // Ticking before the catch-up would count seconds that the catch-up is going to count as well.
    if (!Profile::Exists() || !_CaughtUp)
        return;

    ProfileData& data = Profile::Data();
    TickEnergy();
    // An index of -1 means that no episode is active, and ActiveEpisode may not be asked for.
    if (data.ActiveEpisodeIndex != -1)
        data.ActiveEpisode().UpdateResearch(1);
    data.SaleData.Update(1);
    Profile::UpdateVipCase(1);
    Profile::UpdateReputation();
    Profile::UpdateCakeTimer(1);
    data.DailyChallengeData.Update(1);
    data.PigBankData.Update(1);
    data.MinerData.Update(1);
    Profile::UpdateDailyGift(1);
    if (data.EventData)
        data.EventData->Update(1);
}

void HelperManager::TickEnergy()
{
    ProfileData& data = Profile::Data();
    // A full bar gathers nothing, so the wait for the next point starts from zero once energy is
    // spent.
    if (data.Energy >= data.EnergyMax())
        _EnergyTimer = 0;
    else
    {
        // The second counts first, also when energy is free and the bar simply fills, quietly.
        _EnergyTimer += 1;
        if (data.OneEnergyRecoveryTime <= 0)
            data.Energy = data.EnergyMax();
        for (; data.OneEnergyRecoveryTime > 0 && _EnergyTimer >= data.OneEnergyRecoveryTime;)
        {
            _EnergyTimer -= data.OneEnergyRecoveryTime;
            Profile::EnergyIncrement(1, "");
        }
    }

    // Or the next catch-up would pay again for the time played.
    data.LastEnergyTime = Globals::GetGlobalTime() - _EnergyTimer;
}

void HelperManager::UpdateLongTimers()
{
    if (!Profile::Exists() || Profile::Data().ActiveEpisodeIndex == -1 || !Clock::IsInstalled())
        return;
    // Set before the gap is judged: a clock that went backwards or jumped too far costs the
    // catch-up, but the ticks still start.
    _CaughtUp = true;

    ProfileData& data = Profile::Data();
    const double now = Globals::GetGlobalTime();
    if (now <= data.LastTime || now - data.LastTime >= LongestGap)
        return;

    // Subtracted as double and narrowed afterwards, because a float would round large clock
    // values.
    const auto gap = static_cast<float>(now - data.LastTime);
    data.ActiveEpisode().UpdateResearch(gap);
    CatchUpEnergy(now);
    data.AchievementsData.Update(gap);
    data.SaleData.Update(gap);
    Profile::UpdateVipCase(gap);
    Profile::UpdateReputation();
    Profile::UpdateCakeTimer(gap);
    data.DailyChallengeData.Update(gap);
    if (data.EventData)
        data.EventData->Update(gap);
    data.CityQuestData.GenerateQuests();
    data.PigBankData.Update(gap);
    data.MinerData.Update(gap);
    Profile::UpdateDailyGift(gap);
    // Marks the gap as paid, so a second call at the same moment returns early.
    data.LastTime = now;
}

void HelperManager::CatchUpEnergy(double now)
{
    ProfileData& data = Profile::Data();
    if (data.OneEnergyRecoveryTime <= 0)
        return;

    // With 300 seconds a point and 700 since LastEnergyTime, this gives 2 points, moves
    // LastEnergyTime on by 600 and leaves 100 in _EnergyTimer. The stamp moves by all whole
    // points, even those that the cap turns away.
    const double points = std::floor((now - data.LastEnergyTime) / data.OneEnergyRecoveryTime);
    if (points > 0)
        Profile::EnergyIncrement(FloorToInt(points), "");
    data.LastEnergyTime += points * data.OneEnergyRecoveryTime;
    const double gathered = now - data.LastEnergyTime;
    if (gathered >= data.OneEnergyRecoveryTime)
        Log::Error("EnergyTime: {0}", gathered);
    _EnergyTimer = std::clamp(static_cast<float>(gathered), 0.0f, data.OneEnergyRecoveryTime);
}

float HelperManager::SecondsToFullEnergy() const
{
    const int missing = Profile::Data().EnergyMax() - Profile::Energy();
    // Three missing points at 300 seconds each, with 100 already gathered, take 800 seconds.
    return missing > 0 ? Profile::OneEnergyRecoveryTime() * static_cast<float>(missing) - _EnergyTimer : 0;
}

void HelperManager::Save()
{
    // The time stamp is written only after the catch-up; before it, a save must keep the old
    // LastTime or the absence would be lost.
    if (Profile::Exists())
        Profile::Save(_CaughtUp);
}

void HelperManager::StartSession()
{
    // The exchange makes a repeated call harmless, so a start without an end between logs nothing
    // and keeps the first start time.
    if (std::exchange(_SessionStarted, true))
        return;
    _StartSessionTime = Globals::GetGlobalTime();
    CustomAnalytics::Log(CustomAnalytics::StartSession);
}

void HelperManager::EndSession()
{
    // A quit that follows a pause finds the session already ended and does not log it twice.
    if (!std::exchange(_SessionStarted, false))
        return;
    const double minutes = (Globals::GetGlobalTime() - _StartSessionTime) / 60;
    CustomAnalytics::Log(CustomAnalytics::EndSession, CustomAnalytics::Time, ToFixedText(minutes, 2));
}

void HelperManager::ScheduleNotification()
{
    if (!Profile::Exists())
        return;

    ProfileData& data = Profile::Data();
    if (Profile::IsVip() && data.TimeToVipCase > 0)
        Notify(data.TimeToVipCase, StringName::NotificationCaseIsAvailable);
    if (data.Energy < data.EnergyMax())
        Notify(SecondsToFullEnergy(), StringName::NotificationEnergyRestored);
    if (data.ActiveEpisodeIndex != -1 && data.ActiveEpisode().ResearchData.State == ResearchState::InProgress)
        Notify(data.ActiveEpisode().ResearchData.SecondsRemaining, StringName::NotificationResearchCompleted);
    if (!data.DailyChallengeData.IsAvailable())
        Notify(data.DailyChallengeData.NextTimer, StringName::NotificationDailyChallenge);
}
}
