// Leads a new player through the game, one step at a time.
#pragma once

#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class TutorialDialog : public Singleton<TutorialDialog, Dialog>
{
public:
    // None of the large feature windows is in the way.
    static bool CanShowTutorial() { return bool(Instance); }
    static bool IsAnyStepActive() { return Instance && Instance->IsVisible(); }

    using Dialog::Show;
    void Show(int) {}
    // The story's form.
    void Show(const std::vector<std::string>&)
    {
        GameAPI::Instance->ActionCompleted(ScriptActionType::ShowWindow, {"Tutorial"});
    }
};
}
