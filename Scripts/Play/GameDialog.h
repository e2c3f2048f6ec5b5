// What all play modes share: the clock, the score with its combo, the lock-out for wild tapping, hints, the pause, and
// the two ways to end. A mode reports each find with Take and each wrong tap with Miss.
#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/Hud/GameCommonLayout.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class GameDialog : public Dialog
{
public:
    enum class StateName
    {
        Idle,
        Play,
        Win,
        Loose
    };

    // The warning begins with so many seconds left.
    static constexpr float EndTime = 20;

    // While somebody listens, the hint button only raises this.
    Event<> TutorialHintEvent;

    void Show() override;
    void CloseDialog() override { OnPause(); }
    // The start window was tapped, and the clock runs.
    virtual void PrePlay();
    // The start window has gone, and the player may act.
    virtual void Play();
    virtual void Pause(bool value);
    virtual void Loose();
    // After a time-out the bought seconds are all there is.
    void AddTime(float additionalSeconds);
    virtual void ContinueGame();

    void OnHint();
    void OnPause();
    void SpawnMissEffect(Vec2 pos);
    // For developers: ends a daily-challenge run at once.
    void TestWin();
    // Over a play the top bar shows the diamonds alone.
    static void PrepareTopBar();
    // A daily-challenge stage as analytics know it.
    static std::string DailyStageName();

    StateName State() const { return _State; }
    bool IsPaused() const { return _Pause; }
    // The share of the play that is done.
    double Progress() const { return _Total > 0 ? double(_Total - _Remaining) / _Total : 0; }
    int Remaining() const { return _Remaining; }
    int Score() const { return _Score; }
    int TimeBonus() const { return _TimeBonus; }
    int TotalScore() const { return _Score + _TimeBonus; }
    float TimeLeft() const { return _Timer; }
    float GameTime() const { return _GameTime; }
    int MissclickCount() const { return _MissclickCount; }

protected:
    static const LocationGameIntanceConfig& Game() { return Profile::CurrentLocationConfig.value(); }

    virtual void UseHint();
    virtual bool CanUseHint() const { return true; }
    // The last find is made: a mode's closing flourish, during which input is blocked.
    virtual Routine WinSequence() = 0;

    void SetGameCommonLayout(Ref<GameCommonLayout> commonLayout);
    void SetTotal(int count);
    // Positions are canvas points. The last of the total wins the play.
    void Take(Vec2 pos);
    void Miss(Vec2 pos, bool visualEffect);

    void OnFrame() override;
    void OnDisabled() override;
    void OnApplicationPaused() override { OnPause(); }

    // A time-out waits while the play is still being laid out, or a move is under way that may yet win it.
    bool _WaitLastMove = false;

private:
    void RollScore();
    void ShowTimer(float roundUp);
    void StartEndTimer();
    void StopEndTimer();
    void SetTicking(bool ticking);
    float ComboWindow() const;
    void DecayCombo();
    void SetBonus(int bonus);
    void ScoreFind(Vec2 pos);
    void HintChangedHandler(int oldValue, int newValue);
    void OpenHintShop();
    void ResumeHandler();
    Routine BeforeWin();
    void Win();
    void WinDailyStage();

    StateName _State = StateName::Idle;
    bool _Pause = false;
    Ref<GameCommonLayout> _CommonLayout;
    int _Total = 0;
    int _Remaining = 0;

    float _Timer = 0;
    float _GameTime = 0;
    bool _UseTimer = false;
    bool _EndTimer = false;

    int _ItemScore = 0;
    int _Score = 0;
    int _TimeBonus = 0;
    // The score as shown, and how fast it catches up.
    int _ScoreCounter = 0;
    float _DeltaScore = 0;

    int _Bonus = 1;
    int _StraightItems = 1;
    float _LastPickedTime = 0;      // left of the combo's window
    float _LastBlinkPickedTime = 0; // since the last find
    std::vector<double> _Misses;    // when the recent ones were
    int _MissclickCount = 0;
};
}
