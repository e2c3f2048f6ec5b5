/*
 * Gives the steps their common ending. Setup() drops the hooks, unlocks the screen and turns the
 * node off; Hide() then counts the step and asks for Next, while Decline() only frees the dialog.
 */
#include "Scripts/Story/Tutorial/TutorialBase.h"

#include "Scripts/Data/Episodes/DefaultEpisodeConfig.h"
#include "Scripts/Story/Conversation/MessageDialog.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"

namespace Lanternfold
{
void TutorialBase::Setup()
{
    _Hooks.clear();
    Lock(nullptr);
    Owner()->SetActive(false);
}

void TutorialBase::Hide()
{
    Setup();
    // Next is requested only after this has cleared the running step; before that, the dialog
    // would turn it away as busy.
    TutorialDialog::Instance->Completed();
    if (Next)
        TutorialDialog::Instance->Show(*Next);
}

void TutorialBase::Decline()
{
    Setup();
    TutorialDialog::Instance->Complete();
}

void TutorialBase::Lock(Ref<Dialog> screen)
{
    // The old screen is released before the new one is taken, so locking the same screen twice
    // leaves it locked, and null only releases.
    if (_Locked)
        _Locked->TutorialMode = false;
    if ((_Locked = screen))
        _Locked->TutorialMode = true;
}

void TutorialBase::Converse(const std::string& dialogID, Action then)
{
    Hook(MessageDialog::Instance->HidedEvent, std::move(then));
    MessageDialog::Instance->Show(DefaultEpisodeConfig::Instance->GetTutorialMessageConfig(dialogID));
}
}
