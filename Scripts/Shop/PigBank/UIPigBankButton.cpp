/*
 * Draws the map's pig bank from the profile and chooses what a tap opens by the bank's state.
 * Setup does the full redraw, while the timer event, heard as long as the button is enabled,
 * rewrites the countdown text alone. A change of the state or of the diamond count therefore needs
 * another Setup before this button shows it.
 */
#include "Scripts/Shop/PigBank/UIPigBankButton.h"

#include "Scripts/App/Utils.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/PigBank/PigBankFullDialog.h"
#include "Scripts/Shop/PigBank/UIPigBankPanel.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void UIPigBankButton::OnEnabled()
{
    Profile::Data().PigBankData.TimerUpdatedEvent.Add(this, &UIPigBankButton::TimerUpdatedHandler);
}

void UIPigBankButton::OnDisabled()
{
    // The profile may be gone before the button is, so its data is touched here only while it
    // exists.
    if (Profile::Exists())
        Profile::Data().PigBankData.TimerUpdatedEvent.RemoveAllOf(this);
}

void UIPigBankButton::Setup()
{
    const PigBankData& bank = Profile::Data().PigBankData;
    const int capacity = DataBase::MetagameConfig().PigBankConfig.MaxDiamonds;
    const bool full = bank.State == PigBankState::Timer;
    Owner()->SetActive(full || bank.State == PigBankState::Collect);
    TimerPanel->SetActive(full);
    TimerUpdatedHandler(bank.Timer);
    // With 50 diamonds of 200 the bar stands at 0.25. A capacity of 0 is divided as 1, and a count
    // above the capacity stops at 1.
    ProgressBar->FillAmount = full ? 1 : std::min(float(bank.Diamonds) / float(std::max(capacity, 1)), 1.0f);
    ProgressBarCaption->SetText(full ? Localization::Get(StringName::DailyRewardGet)
                                     : Format("{0} / {1}", bank.Diamonds, capacity));
}

void UIPigBankButton::TimerUpdatedHandler(float time)
{
    TimerCaption->SetText(Utils::TimeToStringClever(time));
}

void UIPigBankButton::OnPigBank()
{
    Sound::Play(SoundName::Click);
    if (Profile::Data().PigBankData.State == PigBankState::Timer)
        PigBankFullDialog::Instance->Show();
    else
        EpisodeMapDialog::Instance->PigBankPanel->Show(Owner()->WorldRect().Center());
}
}
