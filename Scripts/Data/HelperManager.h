// The heartbeat of the metagame. Once a second it regenerates energy and moves every timer of the profile; at the end
// of start-up and on every return it moves them by the time the game was away. It also saves when the player leaves,
// and schedules the notifications that call them back. It lives for the whole run.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class HelperManager : public Singleton<HelperManager>
{
public:
    static constexpr Color NotificationColor{192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1};

    // The lobby shows its offers once a session, and clears this.
    bool NewSaleSession = true;
    // Raised on a return while NewSaleSession is set.
    Event<> AppResumedEvent;

    // Seconds gathered towards the next energy point.
    float EnergyTimer() const { return _EnergyTimer; }
    float SecondsToFullEnergy() const;

    // Catches up with the time since the profile was last saved with a time stamp.
    void UpdateLongTimers();
    void Save();

    void StartSession();
    void EndSession();

    void ScheduleNotification();
    // The tutorial asks here; no platform of ours needs the player's leave.
    void RequestNotifications() {}

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnApplicationPaused() override;
    void OnApplicationResumed() override;
    void OnApplicationQuit() override;

    void OnTimer();
    void TickEnergy();
    void CatchUpEnergy(double now);

    float _Time = 0; // towards the next tick
    float _EnergyTimer = 0;
    // Until then the time since LastTime is still owed to the player: nothing may count it or move LastTime.
    bool _CaughtUp = false;
    // Frames go on behind a system sheet; that time is counted when the game resumes.
    bool _Paused = false;
    double _StartSessionTime = 0;
    bool _SessionStarted = false;
};
}
