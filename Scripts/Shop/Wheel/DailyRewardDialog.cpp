/*
 * Runs the wheel's screen as a loop of spin, prize and return to the gold side. OnRotate charges
 * for the spin, Spin locks the buttons and starts the wheel, and RotationEndedHandler opens the
 * award window, whose closing calls ShowGold to unlock them. _Gold is the shared state: it selects
 * the prize list, the look, the hint and the way a spin is paid for, so it must not change while
 * the wheel is spinning. Leaving may detour through a video that turns the wheel back to silver
 * for one spin.
 */
#include "Scripts/Shop/Wheel/DailyRewardDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Ads/AdsManager.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/Shop/Wheel/DailyRewardAwardDialog.h"
#include "Scripts/Shop/Wheel/TicketsShopDialog.h"
#include "Scripts/Shop/Wheel/UIDailyRewardItem.h"
#include "Scripts/Shop/Wheel/Wheel.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void DailyRewardDialog::Show()
{
    Dialog::Show();
    BlackDialog::FadeIn([] { Log::Info("DailyRewardDialog::BlackDialogHandler"); });
    // With the free spin already used, the screen opens directly on the gold side.
    _Gold = Profile::Data().DailyRewardPlayed;
    SetupSide();
    ShowArrow();
    TopPanel->PlayForward();
    RefreshTickets();
    // Keeps the count right whichever way tickets are won, bought or spent.
    Profile::TicketsChangedEvent.Add(this, [this](int, int) { RefreshTickets(); });
    Wheel->RotationEndedEvent.Set(this, &DailyRewardDialog::RotationEndedHandler);
}

const std::vector<DailyRewardItemConfig>& DailyRewardDialog::Prizes() const
{
    const DailyRewardConfig& config = DataBase::MetagameConfig().DailyRewardConfig;
    return _Gold ? config.PaidItems : config.Items;
}

void DailyRewardDialog::SetupSide()
{
    const Color oddColor = _Gold ? UIOptions::WheelBrown : UIOptions::WheelBlue;
    for (std::size_t i = 0; i < Items.size(); ++i)
    {
        // The active prize list must be at least as long as Items, or at() throws.
        const DailyRewardItemConfig& prize = Prizes().at(i);
        Items[i]->Setup(ResourceSprite.at(std::size_t(prize.Name)), prize.Amount, i % 2 ? oddColor : Color::White);
    }
    if (_Gold)
        Wheel->SetupGold();
    else
        Wheel->SetupSilver();
    TicketsButton->Owner()->SetActive(_Gold);
}

void DailyRewardDialog::RefreshTickets()
{
    TicketsCount->SetText(ToText(Profile::Tickets()));
    // The plus button appears only when no tickets are left.
    TicketsPlusButton->Owner()->SetActive(Profile::Tickets() == 0);
}

void DailyRewardDialog::SetButtons(bool interactable)
{
    for (const Ref<Button>& button : {RotateButton, CloseButton, TicketsButton, TicketsPlusButton})
        button->SetInteractable(interactable);
}

void DailyRewardDialog::ShowArrow()
{
    ArrowCaption->SetText(_Gold ? Localization::Get(StringName::FortuneWheelSpinForCash, UIOptions::ColorStartTag,
                                                    Localization::Get(StringName::Ticket), UIOptions::ColorEndTag)
                                : Localization::Get(StringName::FortuneWheelSpinForFree));
    ArrowAnim->PlayForward();
}

// The hint asks for a ticket as soon as the prize is taken, while the wheel turns over to the side that takes one.
void DailyRewardDialog::ShowGold()
{
    SetButtons(true);
    // The old side is remembered because the wheel turns over only if it was silver; after a gold
    // spin it stays as it is. _Gold is set before ShowArrow, which picks its text by it.
    const bool wasGold = std::exchange(_Gold, true);
    ShowArrow();
    if (!wasGold)
        StartRoutine(TurnOver(true, {}));
}

Routine DailyRewardDialog::TurnOver(bool gold, Action then)
{
    const auto atRest = [this] { return !Wheel->Anim->IsPlaying(); };
    _Gold = gold;
    // Input stays blocked for the whole turn, since until SetupSide runs the sectors still show
    // the other side's prizes.
    UIManager::Block();
    Wheel->Anim->PlayForward();
    co_await Until(atRest);
    // The wheel is edge-on here, so the new prizes and plating appear unseen.
    SetupSide();
    Wheel->Anim->PlayBackward();
    co_await Until(atRest);
    UIManager::Unblock();
    // Runs after the unblock, with the wheel at rest, so a spin can start from here.
    then();
}

void DailyRewardDialog::OnRotate()
{
    Sound::Play(SoundName::Click);
    if (!_Gold)
    {
        CustomAnalytics::Log(CustomAnalytics::FreeSpin);
        // The free spin is used up at the press, before the wheel has stopped. On gold a ticket
        // goes at the same point, and with none left the shop opens instead of a spin.
        Profile::Data().DailyRewardPlayed = true;
    }
    else if (Profile::Tickets() > 0)
        Profile::SetTickets(Profile::Tickets() - 1);
    else
        return TicketsShopDialog::Instance->Show();
    Spin();
}

void DailyRewardDialog::Spin()
{
    SetButtons(false);
    ArrowAnim->PlayBackward();
    Wheel->Rotate();
}

void DailyRewardDialog::RotationEndedHandler(int sector)
{
    // The sector, 0 to 9, is an index into the list of the side that was spun.
    const DailyRewardItemConfig& prize = Prizes().at(sector);
    DailyRewardAwardDialog::Instance->Show(prize.Name, prize.Amount, !_Gold);
}

void DailyRewardDialog::OnTickets()
{
    Sound::Play(SoundName::Click);
    TicketsShopDialog::Instance->Show();
}

// The buttons are off from the start of a spin until its prize has been taken.
bool DailyRewardDialog::IsBusy() const
{
    return !CloseButton->IsInteractable() || TicketsShopDialog::Instance->IsVisible() ||
           TopDialog::Instance->LootboxPanel->IsVisible() || MessageBoxDialog::Instance->IsVisible();
}

void DailyRewardDialog::CloseDialog()
{
    if (IsBusy())
        return;
    Sound::Play(SoundName::Click);
    // The video is offered only from the gold side, with ads allowed, one ready and none yet
    // marked as watched. Otherwise the player leaves at once.
    if (!_Gold || !Globals::AllowAds || Profile::Data().DailyRewardVideoShown ||
        !AdsManager::Instance->IsRewardedVideoReady())
        return Leave();
    MessageBoxDialog::Instance->Show(
        Localization::Get(StringName::FortuneWheelFreeSpins), Localization::Get(StringName::FortuneWheelSpinAgain),
        Localization::Get(StringName::FortuneWheelComeBackTomorrow), {this, &DailyRewardDialog::OfferHandler},
        {.Cancel = true, .Icon = AdVideo, .Border = false});
}

void DailyRewardDialog::OfferHandler(bool accepted)
{
    if (!accepted)
        return Leave();
    AdsManager::Instance->ShowRewardedVideo(AdsConfig::AdsPlacement::get_spin,
                                            {this, &DailyRewardDialog::VideoHandler});
}

void DailyRewardDialog::VideoHandler()
{
    // Marked as watched so that the next attempt to close leaves without another offer.
    Profile::Data().DailyRewardVideoShown = true;
    // Calls Spin rather than OnRotate, so this extra spin takes no ticket. As _Gold is false by
    // then, it draws from the free prizes, and ShowGold turns the wheel over again afterwards.
    StartRoutine(TurnOver(false, {this, &DailyRewardDialog::Spin}));
    CustomAnalytics::Log(CustomAnalytics::VideoReward, CustomAnalytics::FreeSpin, "1");
}

void DailyRewardDialog::Leave()
{
    BlackDialog::FadeOut([] { CleanupLoader::LoadLobby(true, false); });
}
}
