/*
 * Counts down to a full energy bar and closes by itself once that is reached. Close and OnAdd both
 * play the closing animation, and the callback handed to it decides what follows: HideAndNotify
 * for a plain close, OpenEnergyPanel for the offer.
 */
#include "Scripts/Shop/Energy/LowEnergyDialog.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/HelperManager.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/UIManager.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void LowEnergyDialog::Show(PlayLocationType type)
{
    Owner()->BringToFront();
    Dialog::Show();
    _PlayLocationType = type;
    PlayOpening(Anim);
}

void LowEnergyDialog::OnFrame()
{
    // The window has no use for the back key, and those behind it must not see it.
    Input::ConsumeBack();
    const float seconds = HelperManager::Instance->SecondsToFullEnergy();
    Timer->SetText(Utils::TimeToStringClever(seconds));
    if (seconds <= 0 && !UIManager::Blocked())
        Close();
}

void LowEnergyDialog::Close()
{
    PlayClosing(Anim, {this, &LowEnergyDialog::HideAndNotify});
}

void LowEnergyDialog::OnClose()
{
    // The exchange returns the old flag and sets it: the first press finds false and goes on to
    // OnAdd, later ones find true and just close. OnAdd plays the click itself.
    if (!std::exchange(Profile::Data().FirstEnergyShow, true))
        return OnAdd();
    Sound::Play(SoundName::Click);
    Close();
}

void LowEnergyDialog::OnAdd()
{
    Sound::Play(SoundName::Click);
    PlayClosing(Anim, {this, &LowEnergyDialog::OpenEnergyPanel});
}

void LowEnergyDialog::OpenEnergyPanel()
{
    Hide();
    CustomAnalytics::Log(CustomAnalytics::EnergyShopOpened, CustomAnalytics::Reason, CustomAnalytics::NotEnough);
    CustomAnalytics::Log(CustomAnalytics::NotEnoughEnergyView, Profile::Data().LastSelectedEpisode,
                         Profile::Data().LastSelectedLocation);
    // True just for plays refused in the city quests or the daily challenge.
    const bool closeBar =
        _PlayLocationType == PlayLocationType::CityQuests || _PlayLocationType == PlayLocationType::DailyChallenge;
    TopDialog::Instance->ShowPanel(TopDialog::PanelType::Energy, false, closeBar);
}
}
