/*
 * Shows the miner at work and pays out the waiting daily award. While enabled it listens to
 * UpdatedEvent: a tick within the working period redraws the texts through Setup, and a change of
 * state closes the window. It is meant to be shown only in the Work state, since Setup asks
 * IsLastDay, which logs an error in others.
 */
#include "Scripts/Shop/Miner/MinerDialog.h"

#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Miner/MinerConfig.h"
#include "Scripts/Shop/Miner/UIMinerButton.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void MinerDialog::OnEnabled()
{
    Profile::Data().MinerData.UpdatedEvent.Add(this, &MinerDialog::UpdatedHandler);
}

void MinerDialog::Unsubscribe()
{
    // The profile may already be gone when the window is disabled.
    if (Profile::Exists())
        Profile::Data().MinerData.UpdatedEvent.RemoveAllOf(this);
}

void MinerDialog::Show()
{
    OfferDialog::Show();
    const std::string gems = ToText(Profile::Data().MinerData.GetOfferConfig().GemsPerDay);
    // Set once per showing, as the offer changes only together with the state, and that closes the
    // window.
    ButtonCaption->SetText(Localization::Get(StringName::DailyRewardGet) + " " + UIOptions::GemTagBig + gems);
    GemCount->SetText(gems);
    Setup();
}

void MinerDialog::Setup()
{
    const MinerData& miner = Profile::Data().MinerData;
    const bool last = miner.IsLastDay();
    const StringName caption = last             ? StringName::RemainingCaption
                               : miner.HasAward ? StringName::MinerNextGemsIn
                                                : StringName::MinerGemsIn;
    FinishCaption->SetText(Localization::Get(caption) + " " + Utils::TimeToStringClever(miner.Timer));
    // Day counts the days passed, so Day 0 of 7 reads as day 1 with 7 remaining. On the last day,
    // Day 7, it is shown unchanged with 0 remaining.
    DayCount->SetText(ToText(last ? miner.Day : miner.Day + 1));
    RemainingValue->SetText(ToText(miner.GetOfferConfig().DaysDuration - miner.Day));
    GetButton->SetInteractable(miner.HasAward);
}

void MinerDialog::UpdatedHandler(MinerState oldState, MinerState currentState, float, bool)
{
    if (oldState != currentState)
        Close();
    else if (currentState == MinerState::Work)
        Setup();
}

void MinerDialog::OnGet()
{
    MinerData& miner = Profile::Data().MinerData;
    const int gems = miner.GetOfferConfig().GemsPerDay;
    // Cleared before the map button is set up, which would otherwise still show an award to
    // collect.
    miner.HasAward = false;
    EpisodeMapDialog::Instance->MinerButton->Setup();
    Profile::ChangeDiamonds(gems, "Miner", ToText(miner.MinerIndex));
    SpawnAward(GetButton->Owner())->SetDiamond(gems);
    Setup();

    if (!miner.IsLastDay())
        return;
    // Nothing is left to wait for, so the next tick ends the period.
    Unsubscribe();
    // The window no longer listens by now, so the change of state that follows cannot close it
    // ahead of the delayed close below.
    miner.Timer = 1;
    CloseAfter(1);
}
}
