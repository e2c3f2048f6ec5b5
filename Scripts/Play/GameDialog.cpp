/*
 * Runs the clock, score and combo of a play frame by frame, and carries it from the start to a win
 * or a time-out. PrePlay starts the clock, and Play then allows it to run out. Finds raise the
 * score and combo, while misses break the combo and can lock the player out. The last find starts
 * BeforeWin, and an expired clock leads to Loose. The state and the pause flag gate each frame, so
 * leaving Play or pausing freezes the clock and the combo together.
 */
#include "Scripts/Play/GameDialog.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Core/Numbers.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Play/HogRules.h"
#include "Scripts/Play/Hud/UIBonusBar.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Windows/BlockDialog.h"
#include "Scripts/Play/Windows/ClueDialog.h"
#include "Scripts/Play/Windows/InventoryItemDialog.h"
#include "Scripts/Play/Windows/LooseDialog.h"
#include "Scripts/Play/Windows/PauseDialog.h"
#include "Scripts/Play/Windows/ResultDialog.h"
#include "Scripts/Shop/DailyChallenge/ResultDailyChallengeDialog.h"
#include "Scripts/Shop/Products/ShopPanel.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/UIManager.h"
#include "Scripts/UI/TopBar/BasePanel.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void GameDialog::Show()
{
    Dialog::Show();
    Profile::HintsChangedEvent.Add(this, &GameDialog::HintChangedHandler);
    _State = StateName::Idle;
}

void GameDialog::OnDisabled()
{
    Profile::HintsChangedEvent.Remove(this, &GameDialog::HintChangedHandler);
}

// Has to run before the methods that touch the display, since they use _CommonLayout without a
// check. The animation is put at its start here and played by PrePlay.
void GameDialog::SetGameCommonLayout(Ref<GameCommonLayout> commonLayout)
{
    _CommonLayout = commonLayout;
    commonLayout->TimerPanel->SetActive(Game().TypeConfig.Timer);
    commonLayout->ScorePanel->SetActive(!GameOptions::DailyChallenge());
    commonLayout->Bonus->Owner()->SetActive(!GameOptions::DailyChallenge());
    commonLayout->Anim->JumpToStart();
}

void GameDialog::SetTotal(int count)
{
    _Total = _Remaining = count;
    _CommonLayout->Remaining->SetText(ToText(count));
}

void GameDialog::PrePlay()
{
    _ItemScore = DataBase::MetagameConfig().GetScoreForGameType(Game().TypeConfig.GameType);
    _UseTimer = Game().TypeConfig.Timer;
    _State = StateName::Play;
    // The clock already runs, but a time-out is held back until Play clears this.
    _WaitLastMove = true;
    // Until the first find.
    _CommonLayout->Score->SetText("");
    AddTime(Game().TypeConfig.Time);
    _CommonLayout->HintButton->Setup();
    _CommonLayout->Anim->PlayForward();
}

void GameDialog::Play()
{
    _State = StateName::Play;
    _WaitLastMove = false;
}

void GameDialog::OnFrame()
{
    // Comes before the state check, so the shown score goes on catching up during a pause and
    // after the last find.
    RollScore();
    if (_State != StateName::Play || _Pause)
        return;
    Dialog::OnFrame();
    // Read again, so that a pause set during the base call stops the clock within the same frame.
    if (_Pause)
        return;

    // Counts down in untimed plays too; _UseTimer only governs the display, the warning and the
    // time-out.
    _Timer = std::max(_Timer - Time::Delta(), 0.0f);
    _GameTime += Time::Delta();
    if (_UseTimer && !_EndTimer && _Timer <= EndTime)
        StartEndTimer();
    ShowTimer(0.99f);

    _LastBlinkPickedTime += Time::Delta();
    _CommonLayout->HintButton->EnableBlinkNoItem = _LastBlinkPickedTime > DataBase::MetagameConfig().BlinkTimer;
    // Misses are added in order of time, so the front one is the oldest. At most one is dropped in
    // a frame.
    if (!_Misses.empty() && Time::Now() > _Misses.front() + Globals::MissBlockTimer)
        _Misses.erase(_Misses.begin());
    DecayCombo();

    // The clock stays at zero while a last move is awaited, and this test repeats each frame until
    // the move is over.
    if (_UseTimer && _Timer <= 0 && !_WaitLastMove)
        Loose();
}

void GameDialog::RollScore()
{
    if (_ScoreCounter == _Score)
        return;
    // Rounding up keeps the count moving on short frames: 150 points a second over 0.016 seconds
    // is 2.4, so 3 are added. The minimum stops it from passing the real score.
    _ScoreCounter = std::min(_ScoreCounter + CeilToInt(_DeltaScore * Time::Delta()), _Score);
    _CommonLayout->Score->SetText(Utils::ScoreToString(_ScoreCounter));
}

void GameDialog::ShowTimer(float roundUp)
{
    if (_UseTimer)
        _CommonLayout->Timer->SetText(Utils::TimeToStringMS(_Timer + roundUp));
}

void GameDialog::StartEndTimer()
{
    _EndTimer = true;
    SetTicking(true);
    _CommonLayout->HintButton->EnableBlinkEndTimer = true;
}

void GameDialog::StopEndTimer()
{
    // Both endings call this, whether or not the warning ever began; the exchange makes it do
    // nothing if it did not.
    if (!std::exchange(_EndTimer, false))
        return;
    SetTicking(false);
    _CommonLayout->HintButton->EnableBlinkEndTimer = false;
    _CommonLayout->HintButton->EnableBlinkNoItem = false;
    _LastBlinkPickedTime = 0;
}

void GameDialog::SetTicking(bool ticking)
{
    const Ref<Animation> warning = _CommonLayout->TimerAnim;
    if (ticking)
        warning->Play();
    else
    {
        warning->Stop();
        // Stopping alone would leave the warning in the pose it had reached, so its first frame is
        // applied.
        warning->DefaultState()->Source.Sample(0);
    }

    if (ticking && Profile::Sound())
        LocationAPI::Instance->AudioTimer->Play();
    else
        LocationAPI::Instance->AudioTimer->Stop();
}

// The first two multipliers share the first window.
float GameDialog::ComboWindow() const
{
    // MaxBonus is one more than the number of windows, so the top multiplier reads the last entry:
    // with four windows, 5 reads index 3. An empty table makes this throw.
    return HogRules::BonusCooldown.at(std::max(_Bonus - 2, 0));
}

// When the window runs out, the combo falls a step and gets the lower step's window in full. From
// 3 it drops to 2 with the first window, and then to 1, where the time stays at zero until the
// next find.
void GameDialog::DecayCombo()
{
    _LastPickedTime = std::max(_LastPickedTime - Time::Delta(), 0.0f);
    if (_LastPickedTime == 0)
    {
        SetBonus(HogRules::DecreaseBonus ? std::max(_Bonus - 1, 1) : 1);
        _StraightItems = std::min(_Bonus, HogRules::MaxStraightItems);
        _LastPickedTime = _Bonus > 1 ? ComboWindow() : 0;
    }
    if (_Bonus > 1)
        _CommonLayout->Bonus->SetProgress(_LastPickedTime / ComboWindow());
}

void GameDialog::SetBonus(int bonus)
{
    // Callers may pass the value already set, as an idle combo does each frame; only a change
    // reaches the achievement and the bar.
    const int old = std::exchange(_Bonus, bonus);
    if (bonus == old)
        return;
    if (bonus == HogRules::MaxBonus)
        Profile::AchievementsData().Give(AchievementType::GetMaxBonus, 1);

    const Ref<UIBonusBar> bar = _CommonLayout->Bonus;
    bar->Caption->SetText(Globals::XSuffix + ToText(bonus));
    if (old == 1)
        bar->Show();
    else if (bonus == 1)
        bar->Hide();
}

void GameDialog::Take(Vec2 pos)
{
    ScoreFind(pos);
    _CommonLayout->Remaining->SetText(ToText(--_Remaining));
    if (_Remaining == 0)
        StartRoutine(BeforeWin());
}

void GameDialog::ScoreFind(Vec2 pos)
{
    _Misses.clear();
    // Time left in the window means the find continues a streak. With an item score of 10, three
    // quick finds earn 10, 20 and 30, if the maximum allows a multiplier of 3.
    if (_LastPickedTime > 0)
    {
        _StraightItems = std::min(_StraightItems + 1, HogRules::MaxStraightItems);
        SetBonus(std::min(_Bonus + 1, HogRules::MaxBonus));
    }
    const int points = _ItemScore * _Bonus;
    _Score += points;
    // Spreads the whole gap over ScoreTimer seconds, including what is still unshown from earlier
    // finds.
    _DeltaScore = float(_Score - _ScoreCounter) / Globals::ScoreTimer;
    // Read after SetBonus, so the new multiplier's own window applies.
    _LastPickedTime = ComboWindow();
    _LastBlinkPickedTime = 0;

    Sound::PlayItem(_StraightItems);
    if (GameOptions::DailyChallenge())
        return;
    const auto popup = Instantiate(LocationAPI::Instance->ScoreEffect, Owner());
    popup->Owner()->SetWorldPosition(pos);
    popup->Play(points, true, true, false);
}

void GameDialog::Miss(Vec2 pos, bool visualEffect)
{
    ++_MissclickCount;
    _Misses.push_back(Time::Now());
    if (visualEffect)
        SpawnMissEffect(pos);
    if (HogRules::ResetBonusIfMiss)
    {
        // With time left over, the next find would count as part of a streak and raise the
        // multiplier to 2.
        _LastPickedTime = 0;
        _StraightItems = 1;
        SetBonus(1);
    }
    if (CountOf(_Misses) >= Globals::MissBlockCount)
    {
        // The count starts afresh after a lock-out, or the next miss would trigger another at
        // once.
        _Misses.clear();
        BlockDialog::Instance->Show();
    }
}

void GameDialog::SpawnMissEffect(Vec2 pos)
{
    Sound::Play(SoundName::Missclick);
    Instantiate(LocationAPI::Instance->MissEffect, Owner())->SetWorldPosition(pos);
}

void GameDialog::OnHint()
{
    if (TutorialHintEvent.HasListeners())
        return TutorialHintEvent.Raise();
    if (!CanUseHint())
        return;
    // Asked after CanUseHint, so the shop does not open at a moment when a hint could not be used
    // anyway.
    if (Profile::Hints() <= 0)
        return OpenHintShop();
    Profile::SetHints(Profile::Hints() - 1);
    UseHint();
}

void GameDialog::UseHint()
{
    Sound::Play(SoundName::Hint);
}

void GameDialog::HintChangedHandler(int, int)
{
    _CommonLayout->HintButton->Setup();
}

// Showing a bar that is still sliding away ends the previous visit, so the pause comes after it.
void GameDialog::OpenHintShop()
{
    Sound::Play(SoundName::Click);
    PrepareTopBar();
    TopDialog::Instance->Show();
    Pause(true);
    TopDialog::Instance->HidedEvent.Add(this, &GameDialog::ResumeHandler);
    TopDialog::Instance->ShowPanel(TopDialog::PanelType::Hint, false, true);
}

void GameDialog::PrepareTopBar()
{
    using Element = TopDialog::ElementName;
    const Ref<TopDialog> bar = TopDialog::Instance;
    for (const Element element : {Element::Player, Element::Badge, Element::Energy, Element::Coins})
        bar->GetElement(element)->SetActive(false);
    bar->GetElement(Element::Diamonds)->SendToBack();
    ShopPanel::Instance->MakeCenterAligned();
    ShopPanel::Instance->OnlyHidePanelOnClose = true;
}

void GameDialog::OnPause()
{
    // The _Pause test also covers an open hint shop: going to the background then must not stack a
    // pause window on it.
    if (_State != StateName::Play || _Pause || TutorialMode)
        return;
    Sound::Play(SoundName::Click);
    Pause(true);
    PauseDialog::Instance->ClosedEvent.Add(this, &GameDialog::ResumeHandler);
    PauseDialog::Instance->Show();
}

// Serves both the shop bar and the pause window. It leaves both events, so that a later closing of
// either does not end a pause it did not cause.
void GameDialog::ResumeHandler()
{
    TopDialog::Instance->HidedEvent.Remove(this, &GameDialog::ResumeHandler);
    PauseDialog::Instance->ClosedEvent.Remove(this, &GameDialog::ResumeHandler);
    Pause(false);
}

// The warning holds where it is, and goes on from there.
void GameDialog::Pause(bool value)
{
    _Pause = value;
    if (!_EndTimer)
        return;
    const Ref<Animation> warning = _CommonLayout->TimerAnim;
    if (value)
        warning->Stop();
    else
        warning->Resume(*warning->DefaultState());
    if (Profile::Sound())
        LocationAPI::Instance->AudioTimer->SetPaused(value);
}

Routine GameDialog::BeforeWin()
{
    // Set first to freeze the clock, since Win turns the time left into points.
    _State = StateName::Win;
    Sound::Play(SoundName::HogEnd);
    StopEndTimer();
    UIManager::Block();
    co_await WinSequence();
    UIManager::Unblock();
    // A move that was under way when the game went to the background can end the play behind the pause window.
    co_await Until([this] { return !_Pause; });
    Win();
}

void GameDialog::Win()
{
    if (GameOptions::DailyChallenge())
        return WinDailyStage();

    // A part of a point counts as a whole one: 10.2 seconds at 2.5 points each give 25.5, so 26.
    _TimeBonus = std::max(0, CeilToInt(Game().BaseConfig.OneSecondBonus * _Timer));
    if (GameOptions::InventoryItemID != -1)
        InventoryItemDialog::Instance->Show();
    else if (Profile::IsClueOnLocation())
        ClueDialog::Instance->Show();
    else
        ResultDialog::Instance->Show();
}

void GameDialog::WinDailyStage()
{
    CustomAnalytics::Log(CustomAnalytics::DailyChallengeStageComplete, DailyStageName(), Game().GetAnalyticsGameType(),
                         CustomAnalytics::Time, ToFixedText(_GameTime, 0));
    DailyChallengeData::RemainingTime = _Timer;
    // Used time adds up over the stages, while the remaining time is that of the latest stage
    // alone.
    DailyChallengeData::UsedTime += _GameTime;
    if (++DailyChallengeData::Stage == DailyChallengeData::GameCount)
        ResultDailyChallengeDialog::Instance->Show();
    else
        BlackDialog::FadeOut([] { SceneManager::Load(SceneName::DailyChallenge); });
}

void GameDialog::TestWin()
{
    if (!GameOptions::DailyChallenge())
        return;
    _State = StateName::Win;
    DailyChallengeData::Stage = DailyChallengeData::GameCount;
    DailyChallengeData::RemainingTime = 59.5f;
    DailyChallengeData::UsedTime = 380;
    ResultDailyChallengeDialog::Instance->Show();
}

std::string GameDialog::DailyStageName()
{
    if (Game().TypeConfig.GameType == LocationGameType::Cards)
        return EnumName(LocationGameType::Cards);
    return DataBase::Instance->DailyChallengeConfig.Configs.at(Game().DailyChallengeIndex).ID;
}

void GameDialog::Loose()
{
    _State = StateName::Loose;
    StopEndTimer();
    // Miss opens this window without pausing the clock, so it may still be up when time runs out.
    BlockDialog::Instance->Hide();
    LooseDialog::Instance->Show();
}

// Sets the clock instead of adding to it: 30 gives 30 seconds, whatever was left.
void GameDialog::AddTime(float additionalSeconds)
{
    _Timer = additionalSeconds;
    ShowTimer(0.999f);
}

// The clock needs new time before this, or a timed play is lost again on the next frame.
void GameDialog::ContinueGame()
{
    _State = StateName::Play;
}
}
