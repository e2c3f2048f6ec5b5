/*
 * Switches the map button between a ready mark and a countdown, following the profile's gift event
 * while enabled.
 */
#include "Scripts/Shop/DailyGift/UIDailyGiftButton.h"

#include "Scripts/App/Utils.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/DailyGift/DailyGiftDialog.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void UIDailyGiftButton::OnEnabled()
{
    Profile::DailyGiftUpdatedEvent.Add(this, &UIDailyGiftButton::Setup);
}

void UIDailyGiftButton::OnDisabled()
{
    Profile::DailyGiftUpdatedEvent.RemoveAllOf(this);
}

void UIDailyGiftButton::Setup()
{
    const bool available = Profile::Data().DailyGiftState == DailyGiftState::Available;
    Arrow->SetActive(available);
    Ready->SetActive(available);
    Timer->Owner()->SetActive(!available);
    // The timer counts up, so the wait left is the difference: 86400 - 3600 leaves 82800 seconds.
    if (!available)
        Timer->SetText(Utils::TimeToStringClever(DataBase::MetagameConfig().DailyGiftConfig.SecondsPerDay -
                                                 Profile::Data().DailyGiftTimer));
}

void UIDailyGiftButton::OnClick()
{
    Sound::Play(SoundName::Click);
    // During the countdown a click makes its sound but opens nothing, so OnGet is not reached from
    // here before the gift is due.
    if (Profile::Data().DailyGiftState == DailyGiftState::Available)
        DailyGiftDialog::Instance->Show();
}
}
