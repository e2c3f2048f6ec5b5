/*
 * Draws the miner's state on the map and opens the window that fits it. Setup runs on each
 * UpdatedEvent while the button is enabled. Code that changes the miner without raising the event
 * has to call Setup itself, as both miner windows do after a purchase or a collected award.
 */
#include "Scripts/Shop/Miner/UIMinerButton.h"

#include "Scripts/App/Utils.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Miner/MinerDialog.h"
#include "Scripts/Shop/Miner/MinerOfferDialog.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void UIMinerButton::OnEnabled()
{
    Profile::Data().MinerData.UpdatedEvent.Add(this, [this](MinerState, MinerState, float, bool) { Setup(); });
}

void UIMinerButton::OnDisabled()
{
    // The profile can be gone before the button is, and then there is no event to leave.
    if (Profile::Exists())
        Profile::Data().MinerData.UpdatedEvent.RemoveAllOf(this);
}

void UIMinerButton::Setup()
{
    const MinerData& miner = Profile::Data().MinerData;
    const bool working = miner.State == MinerState::Work;
    Owner()->SetActive(miner.State != MinerState::NotShown);
    Sale->SetActive(miner.State == MinerState::Sale);
    GetPanel->SetActive(working && miner.HasAward);
    Icon->Picture = Icons[working ? 1 : 0];
    TimerCaption->SetText(working ? Utils::TimeToStringClever(miner.Timer) : "");
}

void UIMinerButton::OnClick()
{
    Sound::Play(SoundName::Click);
    const MinerData& miner = Profile::Data().MinerData;
    // A change of state is due, which would close the window as it opens.
    if (miner.State != MinerState::Usual && miner.Timer <= 1)
        return;
    if (miner.State == MinerState::Work)
        MinerDialog::Instance->Show();
    else
        MinerOfferDialog::Instance->Show();
}
}
