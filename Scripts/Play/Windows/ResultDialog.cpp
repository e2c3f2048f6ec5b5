/*
 * Plays the results as a chain of timed states and pays the rewards on the way. OnFrame counts the
 * time, SetState enters the next state, and Enter returns false for a state with nothing to show,
 * which is then passed over. The score is booked before experience and coins, because it may
 * advance the location and settles _StageCompleted. OnSkip pays what is still due and jumps to the
 * end. Closing leads to the lobby, by way of a lootbox if the play completed a stage.
 */
#include "Scripts/Play/Windows/ResultDialog.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numbers.h"
#include "Engine/Core/Strings.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Config/HogConfig.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Data/Profile/LocationData.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Picture/HogScene.h"
#include "Scripts/Services/Ads/AdsManager.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Dialogs/UIManager.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
// By state, in seconds.
constexpr std::array StateLength{0.0f, 0.65f, 0.65f, 0.65f, 0.65f, 2.0f, 1.5f, 1.0f, 0.65f, 0.65f, 2.0f, 0.0f};
// Indexed by the location's stage, so there must be a colour for each stage below
// HogConfig::MaxStage, or at() throws.
constexpr std::array StageColors{UIOptions::BlueProgressColor, UIOptions::OrangeProgressColor,
                                 UIOptions::RedProgressColor};
// A shorter play is not followed by an interstitial.
constexpr float MinTimeForAds = 60;

LocationData& Location()
{
    return *Profile::Location();
}

bool IsLocationComplete()
{
    return Location().Stage >= HogConfig::MaxStage;
}

const LocationStageConfig& StageConfig(int stage)
{
    return DataBase::MetagameConfig().LocationStageConfigs.at(stage);
}

const LocationGameConfig& SubStageConfig()
{
    // A complete location has no stage left to look up, so it takes the shared configuration
    // instead.
    return IsLocationComplete() ? DataBase::MetagameConfig().MaxLocationConfig
                                : StageConfig(Location().Stage).Configs.at(Location().SubStage);
}

// The two puzzles count for no achievement of searching.
bool WasSearch()
{
    const LocationGameType gameType = Profile::CurrentLocationConfig->TypeConfig.GameType;
    return gameType != LocationGameType::Mozaic && gameType != LocationGameType::Cards;
}

bool IsPigCollecting()
{
    return Profile::Data().PigBankData.State == PigBankState::Collect;
}

void Reveal(Ref<Animation> panel)
{
    panel->Owner()->SetActive(true);
    // Stopping first makes the animation start over; the score panel is revealed in three states
    // running.
    panel->Stop();
    panel->Play();
}
}

void ResultDialog::Show()
{
    Dialog::Show();
    // Clears what an earlier play may have left; VideoCallback sets it again.
    GameOptions::DoubleAdCoins = false;
    _GameDialog = LocationAPI::Instance->GameDialog;
    ProgressBarPanel->SetActive(!IsLocationComplete());
    // The score is not booked yet, so the bar starts from the progress before this play.
    SetupProgressBar();
    Pig->SetActive(IsPigCollecting());
    // The chain starts only when the opening has ended, and the skip button appears with it.
    PlayOpening(Anim, {this, [this] {
                           SetState(State::Begin);
                           SkipButton->SetActive(true);
                       }});
    Report();
}

void ResultDialog::Report() const
{
    const LocationData& location = Location();
    AchievementsData& achievements = Profile::AchievementsData();
    if (WasSearch())
    {
        // Whole seconds: 59.9 counts as 59.
        achievements.GiveSecret(AchievementType::SecretFastFind, FloorToInt(_GameDialog->GameTime()));
        achievements.GiveSecret(AchievementType::SecretNoMistake, _GameDialog->MissclickCount());
        achievements.GiveSecret(AchievementType::SecretFindItems, HogScene::Instance->TotalItems());
    }
    achievements.GiveSecret(AchievementType::SecretSearchEpisodes, location.EpisodeID);

    const PlayLocationType from = GameOptions::PlayLocationType;
    if (from == PlayLocationType::Lobby || from == PlayLocationType::CityQuests)
        CustomAnalytics::Log(CustomAnalytics::FreeLocationComplete, EnumName(from),
                             location.EpisodeID + "_" + location.LocationID,
                             Profile::CurrentLocationConfig->GetAnalyticsGameType(), "");
    else
        CustomAnalytics::Log(CustomAnalytics::SearchCompleted, location.EpisodeID, location.LocationID);
}

void ResultDialog::OnFrame()
{
    // End has no successor to move on to.
    if (_State == State::End)
        return;
    _Timer += Time::Delta();
    if (_Timer >= StateLength[int(_State)])
        SetState(State(int(_State) + 1));
}

void ResultDialog::SetState(State state)
{
    _Timer = 0;
    // Set before Enter, because FillProgressBar takes its duration from the present state.
    _State = state;
    // Passing over happens within the same call: in a location that was already complete,
    // ScoreTotal is followed directly by Experience if there is any to give. End returns true, so
    // the recursion stops there.
    if (!Enter(state))
        SetState(State(int(state) + 1));
}

bool ResultDialog::Enter(State state)
{
    // Relies on the order of the enum: Time, Score, ScoreBonus and ScoreTotal must stay together.
    if (state >= State::Time && state <= State::ScoreTotal)
        Sound::Play(SoundName::Score);

    switch (state)
    {
    case State::Begin:
        break;
    case State::Time:
        ShowTime();
        break;
    case State::Score:
        ShowScore(StringName::HogItemScore, _GameDialog->Score());
        break;
    case State::ScoreBonus:
        ShowScore(StringName::HogScoreBonus, _GameDialog->TimeBonus());
        break;
    case State::ScoreTotal:
        GiveScore();
        break;
    case State::ProgressBar:
        // A play that has just completed the last stage still gets its bar filled, although the
        // location now counts as complete.
        if (IsLocationComplete() && !_StageCompleted)
            return false;
        // After a completed stage the location's data already belongs to the next one, so the bar
        // goes to 1 here and ProressBar2 shows the new progress.
        FillProgressBar(_StageCompleted ? 1 : Location().GetStagePercent());
        break;
    case State::Lootbox:
        if (!_StageCompleted)
            return false;
        LootboxAnim->Play("lootbox_appear");
        break;
    case State::ProressBar2:
        if (!_StageCompleted || IsLocationComplete())
            return false;
        LootboxAnim->Play("lootbox_give");
        SetupProgressBar();
        // SetupProgressBar has just shown the new progress; the bar goes back to empty so that it
        // can fill from there.
        ShowProgress(0);
        FillProgressBar(Location().GetStagePercent());
        break;
    case State::Experience:
        if (!GiveExperience(false))
            return false;
        Sound::Play(SoundName::AnyBuy);
        break;
    case State::Coins:
        GiveCoins();
        Sound::Play(SoundName::CoinsBuy);
        break;
    case State::PigBank:
        if (!IsPigCollecting())
            return false;
        PigBankAnim->Play();
        break;
    case State::End:
        SetupEndState();
        break;
    }
    return true;
}

void ResultDialog::OnSkip()
{
    Sound::Play(SoundName::Click);
    if (_State == State::End)
        return Close();

    // The states below the one reached are settled, as entering a state already paid its reward. A
    // skip during ScoreBonus still gives score, experience and coins; a skip during Coins gives
    // none of them again.
    const State reached = std::exchange(_State, State::End);
    if (reached < State::Time)
        ShowTime();
    if (reached < State::ScoreTotal)
        GiveScore();
    // Here the panel appears even for zero experience.
    if (reached < State::Experience)
        GiveExperience(true);
    if (reached < State::Coins)
        GiveCoins();
    SetupEndState();

    // A running tween would overwrite the bar in its next step, so it stops before the final value
    // is set.
    Tween::Stop(ProgressBarPanel);
    SetupProgressBar();
    LootboxAnim->Stop();
    LootboxAnim->DefaultState()->Source.Sample(0);
    LootboxAnim->Owner()->SetActive(!IsLocationComplete());
}

void ResultDialog::ShowTime()
{
    TimeValue->SetText(Utils::TimeToStringMS(_GameDialog->GameTime()));
    Reveal(TimePanel);
}

void ResultDialog::ShowScore(StringName caption, int value)
{
    ScoreCaption->SetText(Localization::Get(caption));
    ScoreValue->SetText(Utils::ScoreToString(value));
    Reveal(ScorePanel);
}

// One sub-stage a play at most, however far the total passes the mark.
void ResultDialog::GiveScore()
{
    const int amount = _GameDialog->TotalScore();
    ShowScore(StringName::HogScore, amount);

    LocationData& location = Location();
    ++location.GameCounter;
    ++location.TotalAttempts;
    // Saturates at the limit: a total that wrapped round would fall below the required score.
    location.TotalScore = AddSaturated(location.TotalScore, amount);
    location.BestScore = std::max(location.BestScore, amount);
    if (!IsLocationComplete() && location.TotalScore >= SubStageConfig().RequiredScore)
    {
        location.GameCounter = 0;
        // Counted up before the comparison: with three configurations, SubStage 2 becomes 3, which
        // completes the stage and starts the next at sub-stage 0.
        _StageCompleted = ++location.SubStage == CountOf(StageConfig(location.Stage).Configs);
        if (_StageCompleted)
        {
            location.SubStage = 0;
            ++location.Stage;
        }
    }
    if (WasSearch())
    {
        Profile::AchievementsData().GiveSecret(AchievementType::SecretScore, amount);
        Profile::AchievementsData().Give(AchievementType::Scoring, amount);
    }
}

bool ResultDialog::GiveExperience(bool showZero)
{
    // Comes from the sub-stage that is current after GiveScore, so the order of the two calls
    // matters.
    const int experience = SubStageConfig().Experience;
    Profile::SetExperience(Profile::Experience() + experience);
    if (experience <= 0 && !showZero)
        return false;
    ExperienceCaption->SetText(ToText(experience));
    Reveal(ExperiencePanel);
    return true;
}

void ResultDialog::GiveCoins()
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    // The remainder is dropped: a score of 1050 at a cost of 100 earns 10 coins.
    const int earned = _GameDialog->TotalScore() / config.ScoreToCoinConversionCost;
    const int bonus = config.ReputationConfig.GetCoinBonus(earned, Profile::GetReputationIndex());
    // The bonus can be negative, so 10 earned with -2 gives 8. The sum is kept for VideoCallback
    // to multiply.
    _Coins = earned + bonus;
    Profile::ChangeCoins(_Coins, CustomAnalytics::Search, Location().LocationID);

    CoinsCaption->SetText(ToText(_Coins));
    Reveal(CoinsPanel);
    if (bonus == 0)
        return;
    // A negative number brings its own sign, so only a positive one needs the plus.
    CoinsBonusCaption->SetText(Format(" {0}{1}{2}", bonus > 0 ? Globals::StringPlus : "", bonus, UIOptions::CoinTag));
    CoinsBonusPicture->Picture = Smiles.at(Profile::GetReputationIndex());
    Reveal(CoinsBonus);
}

void ResultDialog::SetupEndState()
{
    // Reached once in a show, from the End state or from OnSkip, so AddWin is called for one win
    // only.
    if (IsPigCollecting())
        UIAward::Create(UIAwardTemplate, Pig->WorldPosition(), Owner())
            ->SetDiamond(Profile::Data().PigBankData.AddWin());

    const MetagameConfig& config = DataBase::MetagameConfig();
    SkipHint->SetActive(false);
    OkButton->SetActive(true);
    AdButton->SetActive(GameOptions::PlayLocationType != PlayLocationType::Scenario && config.CoinsForVideo &&
                        Profile::Level() >= config.CoinsForVideoPlayerLevel && Globals::AllowAds);
    AdMultiplier->SetText(Globals::XSuffix + ToText(config.CoinsForVideoMultiplier));
}

void ResultDialog::SetupProgressBar()
{
    ShowProgress(Location().GetStagePercent());
    Progress->Owner()->SetActive(!IsLocationComplete());
    // The colours and configurations below are looked up by stage, and a complete location has
    // none.
    if (IsLocationComplete())
        return;
    Progress->Tint = StageColors.at(Location().Stage);
    // A lootbox without a sprite leaves the picture as it was.
    if (const auto prize = LootboxSprites.find(StageConfig(Location().Stage).AwardLootbox);
        prize != LootboxSprites.end())
        Lootbox->Picture = prize->second;
}

void ResultDialog::ShowProgress(float value)
{
    Progress->FillAmount = Clamp01(value);
    // Taken from the clamped value, so the text and the bar agree.
    ProgressCaption->SetText(ToFixedText(Progress->FillAmount * 100, 2) + "%");
}

// It takes as long as the present state lasts.
void ResultDialog::FillProgressBar(float target)
{
    Tween::Stop(ProgressBarPanel);
    Tween::Value(ProgressBarPanel, Progress->FillAmount, Clamp01(target),
                 {.Seconds = StateLength[int(_State)], .Shape = Ease::Linear},
                 [this](float value) { ShowProgress(value); });
}

void ResultDialog::OnOK()
{
    Sound::Play(SoundName::Click);
    Close();
}

void ResultDialog::OnAd()
{
    Sound::Play(SoundName::Click);
    if (AdsManager::Instance->IsRewardedVideoReady())
        AdsManager::Instance->ShowRewardedVideo(AdsConfig::AdsPlacement::double_reward,
                                                {this, &ResultDialog::VideoCallback});
    else
        MessageBoxDialog::Instance->ShowNoVideo();
}

void ResultDialog::VideoCallback()
{
    const int multiplier = DataBase::MetagameConfig().CoinsForVideoMultiplier;
    // The plain amount is already paid, so only the rest is added: 120 coins with a multiplier of
    // 3 bring 240 more.
    const int extra = _Coins * (multiplier - 1);
    GameOptions::DoubleAdCoins = true;
    Profile::ChangeCoins(extra, CustomAnalytics::VideoReward, CustomAnalytics::DoubleCoins);
    CustomAnalytics::Log(CustomAnalytics::VideoReward, CustomAnalytics::DoubleCoins, ToText(multiplier));
    StartRoutine(WaitAdCoinsEnd(extra));
}

Routine ResultDialog::WaitAdCoinsEnd(int coins)
{
    // Stays blocked until the award has had its time, so that the player cannot close the window
    // meanwhile. The coins themselves are already in the profile.
    UIManager::Block();
    co_await Seconds(0.7f);
    UIAward::Create(UIAwardTemplate, AdButton->WorldPosition(), Owner())->SetCoin(coins);
    co_await Seconds(2);
    UIManager::Unblock();
    Close();
}

void ResultDialog::Close()
{
    if (_StageCompleted)
        PlayClosing(Anim, {this, &ResultDialog::OpenStageLootbox});
    else
        Leave();
}

void ResultDialog::OpenStageLootbox()
{
    Hide();
    // GiveScore has already moved to the next stage, so the completed one is one back: at Stage 2
    // the prize is that of stage 1.
    const std::string& id = StageConfig(Location().Stage - 1).AwardLootbox;
    const Ref<LootboxPanel> panel = TopDialog::Instance->LootboxPanel;
    TopDialog::Instance->Show();
    TopDialog::Instance->ShowBack();
    // Added before the panel is shown, so its hiding cannot be missed.
    panel->HidedEvent.Add(this, &ResultDialog::Leave);
    panel->Show(id, CustomAnalytics::SourceCompleteStage, false);
}

void ResultDialog::Leave()
{
    // Worked out now and captured by value, because the fade runs its callback later. A play of
    // exactly 60 seconds is long enough.
    const bool showAds = !GameOptions::DailyChallenge() &&
                         GameOptions::PlayLocationType != PlayLocationType::Scenario &&
                         _GameDialog->GameTime() >= MinTimeForAds;
    BlackDialog::FadeOut([showAds] { CleanupLoader::LoadLobby(true, showAds); });
}
}
