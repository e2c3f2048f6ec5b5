/*
 * Shows the day's stages, prize and month leader, and turns a click on either play button into a
 * paid run. The stages, run state and countdown are read from the profile's daily challenge data,
 * whose two events redraw the window while it is subscribed. Both play buttons settle their price
 * first and then share one launch routine, which resets the run and loads the challenge scene. The
 * leader's row is filled separately, through callbacks from the leaderboard manager.
 */
#include "Scripts/Shop/DailyChallenge/DailyChallengeDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Leaderboard/LeaderboardDialog.h"
#include "Scripts/Services/Leaderboard/UIMonthLeaderPanel.h"
#include "Scripts/Services/Leaderboard/WebLeaderboardManager.h"
#include "Scripts/Shop/DailyChallenge/UILocationPreview.h"
#include "Scripts/Shop/Energy/LowEnergyDialog.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
const DailyChallengeConfig& Config()
{
    return DataBase::MetagameConfig().DailyChallengeConfig;
}

std::string PlayFor(const char* tag, int price)
{
    return Format("{0} {1}{2}", Localization::Get(StringName::PlayLocation), tag, price);
}
}

void DailyChallengeDialog::Show()
{
    DialogAnimated::Show();
    TopDialog::Instance->Hide();
    // The flag pairs this with Unsubscribe: a second Show without a close in between adds no
    // second set of handlers, and the next Show after a close adds them again.
    if (!std::exchange(_Subscribed, true))
    {
        Profile::DailyChallengeData().UpdatedEvent.Add(this, &DailyChallengeDialog::RefreshTimer);
        Profile::DailyChallengeData().GeneratedEvent.Add(this, &DailyChallengeDialog::Setup);
    }
    Setup();
    MonthLeader->Setup();
    // The request for the leader goes out from the callback, once the manager hands over, so the
    // rest of the window is already filled in by then. Unsubscribe gives the manager up again with
    // Leave.
    WebLeaderboardManager::Instance->TakeOver({this, &DailyChallengeDialog::RequestMonthLeader});
}

void DailyChallengeDialog::CloseDialog()
{
    Sound::Play(SoundName::Click);
    TopDialog::Instance->Show();
    Unsubscribe();
    Close();
}

void DailyChallengeDialog::Unsubscribe()
{
    // Both CloseDialog and OnDisabled come here, so the second call finds the flag down and does
    // nothing; in particular it does not call Leave again.
    if (!std::exchange(_Subscribed, false))
        return;
    // The window can be disabled when there is no profile any more, and then there are no events
    // to detach from.
    if (Profile::Exists())
    {
        Profile::DailyChallengeData().UpdatedEvent.RemoveAllOf(this);
        Profile::DailyChallengeData().GeneratedEvent.RemoveAllOf(this);
    }
    WebLeaderboardManager::Leave();
}

void DailyChallengeDialog::Setup()
{
    Description->SetText(
        Localization::Get(StringName::DailyChallengeDescription, Utils::TimeToMinSec(Config().TotalTime)));
    SetupButtons();
    SetupAward();

    // While the player waits for tomorrow, any five stages will do for the pictures.
    const auto& pending = Profile::DailyChallengeData().Configs;
    // The two branches yield a copy, so stages drawn only for the pictures live in this local and
    // are not put on offer: Configs stays empty and SetupButtons keeps both ways to play closed.
    const auto stages = pending.empty() ? DailyChallengeData::GetConfigs() : pending;
    for (std::size_t i = 0; i < stages.size(); ++i)
        LocationPreviews.at(i)->Setup(stages[i], false);
}

void DailyChallengeDialog::SetupButtons()
{
    const DailyChallengeData& data = Profile::DailyChallengeData();
    const bool pending = !data.Configs.empty();
    // With stages on offer and Played false, the energy button works and shows no price, while the
    // gem button and timer are hidden. With Played true and the state CompletedForEnergy, the
    // energy button is dead and the gem button and timer appear. With no stages, energyRun is
    // false whatever the state: the timer alone is shown beside a dead energy button.
    const bool energyRun = pending && (!data.Played || data.ChallengeState == DailyChallengeState::NotPlayed);

    PlayEnergyButton->SetInteractable(energyRun);
    PlayEnergyCaption->SetText(pending && !data.Played
                                   ? Localization::Get(StringName::PlayLocation)
                                   : PlayFor(UIOptions::EnergyTagBig, Profile::EnergyDailyChallenge()));
    PlayGemButton->Owner()->SetActive(pending && !energyRun);
    PlayGemCaption->SetText(PlayFor(UIOptions::GemTagBig, Config().GemCost));
    TimerPanel->SetActive(!energyRun);
    RefreshTimer();
}

void DailyChallengeDialog::SetupAward()
{
    // A prize of zero loses its whole panel, so the config can drop a kind of award without a
    // change here.
    const auto setup = [](Node panel, Ref<Label> caption, int amount) {
        panel->SetActive(amount > 0);
        caption->SetText(ToText(amount));
    };
    setup(PanelExperience, Experience, Config().Experience);
    setup(PanelBadges, Badges, Config().Badges);
    setup(PanelCoins, Coins, Config().Coins);
}

void DailyChallengeDialog::RefreshTimer()
{
    Timer->SetText(Utils::TimeToStringClever(Profile::DailyChallengeData().NextTimer));
}

void DailyChallengeDialog::RequestMonthLeader()
{
    // A failed request still sets an avatar, an empty one, so the panel is not left waiting for a
    // picture.
    const auto failed = [this](const std::string& error) {
        Log::Info("{0}", error);
        MonthLeader->SetupAvatar({});
    };
    const auto pictured = [this](const std::string&, const Sprite& picture) {
        Log::Info("DailyChallengeDialog::AvatarCallback");
        MonthLeader->SetupAvatar(picture);
    };
    // The last argument is the number of rows wanted; only the month's first is shown. The list
    // and its picture arrive in separate callbacks.
    WebLeaderboardManager::Instance->RequestTop(LeaderboardRangeName::MONTH,
                                                {this, &DailyChallengeDialog::MonthListHandler}, {this, failed},
                                                {this, pictured}, 1);
}

void DailyChallengeDialog::MonthListHandler(const LeaderboardDTO& list)
{
    if (list.top.empty())
        MonthLeader->SetupEmpty();
    else
        MonthLeader->SetupPlayer(list.top.front());
}

void DailyChallengeDialog::OnPlayEnergy()
{
    Sound::Play(SoundName::Click);
    // The first run ever is free.
    if (std::exchange(Profile::DailyChallengeData().Played, true))
    {
        const int cost = Profile::EnergyDailyChallenge();
        if (Profile::Energy() < cost)
            return LowEnergyDialog::Instance->Show(PlayLocationType::DailyChallenge);
        Profile::ChangeEnergy(-cost, "");
        EpisodeMapDialog::Instance->SpawnAward(PlayEnergyCaption->Owner()->WorldPosition(), Owner()->Parent())
            ->SetEnergy(-cost);
    }
    StartRoutine(Launch());
}

void DailyChallengeDialog::OnPlayGem()
{
    const int gems = Config().GemCost;
    // Having exactly the price is enough: with a cost of 10, 10 diamonds pass and 9 open the shop
    // instead. That path returns before anything is charged or launched.
    if (Profile::Diamonds() < gems)
    {
        Sound::Play(SoundName::Click);
        CustomAnalytics::Log(CustomAnalytics::GemsShopOpened, CustomAnalytics::Reason, CustomAnalytics::NotEnough);
        CustomAnalytics::Log(CustomAnalytics::NotEnoughGemsView, CustomAnalytics::DailyChallenge, "");
        return TopDialog::Instance->ShowPanel(TopDialog::PanelType::Shop, false, true);
    }
    Sound::Play(SoundName::AnyBuy);
    Profile::ChangeDiamonds(-gems, CustomAnalytics::DailyChallenge, "");
    EpisodeMapDialog::Instance->SpawnAward(PlayGemCaption->Owner()->WorldPosition(), Owner()->Parent())
        ->SetDiamond(-gems);
    StartRoutine(Launch());
}

Routine DailyChallengeDialog::Launch()
{
    CustomAnalytics::Log(CustomAnalytics::DailyChallengeLaunched);
    // The price is already paid here, so input stays blocked during the half second in which the
    // spawned award is seen; a further click then could charge for another run.
    UIManager::Block();
    co_await Seconds(0.5f);
    UIManager::Unblock();
    BlackDialog::FadeOut([] {
        // The run is reset before the scene loads because the progress dialog there reads Stage
        // and RemainingTime as soon as it starts. The callback captures nothing, so it does not
        // depend on this window.
        DailyChallengeData::Restart();
        GameOptions::HintsForAdOffers = DataBase::MetagameConfig().HintsForAdOffers;
        CleanupLoader::LoadScene(SceneName::DailyChallenge, false, false, false);
    });
}

void DailyChallengeDialog::OnLeaderboard()
{
    Sound::Play(SoundName::Click);
    BlackDialog::FadeOut({this, [this] {
                              Dialog::Hide();
                              EpisodeMapDialog::Instance->Hide();
                              LeaderboardDialog::Instance->Show();
                          }});
}
}
