/*
 * Puts the configured seconds and their price into the window, with the top bar shown alongside.
 * Closing plays out first, and then the purchase state decides whether the replay window follows.
 */
#include "Scripts/Play/Windows/LooseDialog.h"

#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/Windows/ReplayDialog.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/Localization/StringName.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void LooseDialog::Show()
{
    DialogAnimated::Show();
    GameDialog::PrepareTopBar();
    TopDialog::Instance->Show();

    const MetagameConfig& config = DataBase::MetagameConfig();
    // The colour tags go in as arguments around the number, so each translation can place the
    // highlighted seconds where its grammar needs them.
    Description->SetText(Localization::Get(StringName::LooseDescription, UIOptions::ColorStartTag,
                                           config.AdditionalSeconds, UIOptions::ColorEndTag));
    PriceValue->SetText(ToText(config.AdditionalSecondsCost));
    TimeCaption->SetText(Globals::StringPlus + ToText(config.AdditionalSeconds));
}

void LooseDialog::OnClose()
{
    Sound::Play(SoundName::Click);
    Close();
}

void LooseDialog::BackwardEndedHandler()
{
    // Read before the base handler runs, so nothing that does can change the answer.
    const bool declined = !HasBoughtSeconds();
    TimeOutDialog::BackwardEndedHandler();
    if (declined)
        ReplayDialog::Instance->Show();
}
}
