/*
 * Presents the bank with its capacity and starts the collecting once the player clicks. The back
 * key is consumed without closing the window, so the click is the way on.
 */
#include "Scripts/Shop/PigBank/PigBankDialog.h"

#include "Engine/Input/Input.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/PigBank/UIPigBankButton.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void PigBankDialog::Show()
{
    DialogAnimated::Show();
    const int capacity = DataBase::MetagameConfig().PigBankConfig.MaxDiamonds;
    Description->SetText(Localization::Get(StringName::PiggybankDesc, UIOptions::GemTagBig + ToText(capacity)));
}

void PigBankDialog::CloseDialog()
{
    Input::ConsumeBack();
}

void PigBankDialog::OnClick()
{
    Sound::Play(SoundName::Click);
    // Until this is set AddWin puts nothing in. It precedes the button's Setup, which can then
    // show the new state.
    Profile::Data().PigBankData.State = PigBankState::Collect;
    EpisodeMapDialog::Instance->PigBankButton->Setup();
    Close();
}
}
