/*
 * Sells extra seconds for diamonds and resumes the game once the window has closed. BuySeconds
 * takes the price, adds the time and sets _Bought; BackwardEndedHandler reads that flag when the
 * closing ends.
 */
#include "Scripts/Play/Windows/TimeOutDialog.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/LocationAPI.h"

namespace Lanternfold
{
void TimeOutDialog::BuySeconds(SoundName boughtSound)
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    // An exact balance is enough: at a cost of 10, 10 diamonds buy and 9 open the shop.
    if (Profile::Diamonds() < config.AdditionalSecondsCost)
        return OpenPanel(TopDialog::PanelType::Shop);

    Sound::Play(boughtSound);
    Profile::ChangeDiamonds(-config.AdditionalSecondsCost, CustomAnalytics::BuyContinueGame,
                            EnumName(GameOptions::PlayLocationType));
    LocationAPI::Instance->GameDialog->AddTime(float(config.AdditionalSeconds));
    TopDialog::Instance->Hide();
    _Bought = true;
    Close();
}

void TimeOutDialog::OpenPanel(TopDialog::PanelType panel)
{
    Sound::Play(SoundName::Click);
    TopDialog::Instance->Show();
    TopDialog::Instance->ShowPanel(panel);
}

void TimeOutDialog::BackwardEndedHandler()
{
    DialogAnimated::BackwardEndedHandler();
    // Reading the flag also clears it, so a later close without a purchase doesn't continue the
    // game.
    if (std::exchange(_Bought, false))
        LocationAPI::Instance->GameDialog->ContinueGame();
}
}
