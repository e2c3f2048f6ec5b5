/*
 * Opens on a wheel prize, gives it to the player at once and, when closed, hands control back to
 * the wheel.
 */
#include "Scripts/Shop/Wheel/DailyRewardAwardDialog.h"

#include "Engine/Core/Strings.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Wheel/DailyRewardDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void DailyRewardAwardDialog::Show(GameResourceName name, int amount, bool free)
{
    Show();
    Sound::Play(SoundName::HogEnd);
    Description->SetActive(free);
    // One diamond uses its own sprite, while 5 diamonds use the picture from Awards.
    Picture->Picture = name == GameResourceName::Diamond && amount <= 1 ? Diamond : Awards.at(std::size_t(name));
    // The caption is hidden for a single item.
    Amount->Owner()->SetActive(amount > 1);
    Amount->Setup(Format("{0}x", amount), UIOptions::GetColor(name), UIOptions::GetColorShadow(name));
    Profile::GiveGameResource(name, amount, CustomAnalytics::FortuneWheel);
    Profile::SaveAtEndOfFrame();
}

void DailyRewardAwardDialog::OnClose()
{
    Sound::Play(SoundName::Click);
    Close();
}

void DailyRewardAwardDialog::BackwardEndedHandler()
{
    DialogAnimated::BackwardEndedHandler();
    // Waits for the closing animation; ShowGold then turns the wheel's buttons on again.
    DailyRewardDialog::Instance->ShowGold();
}
}
