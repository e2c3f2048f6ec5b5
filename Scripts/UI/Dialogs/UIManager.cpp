/*
 * Counts blocks and switches the raycaster off with the first and on again with the last.
 */
#include "Scripts/UI/Dialogs/UIManager.h"

#include "Engine/Core/Log.h"
#include "Scripts/UI/Dialogs/LoaderDialog.h"

namespace Lanternfold
{
void UIManager::OnCreated()
{
    if (IsDuplicate())
        Log::Error("UIManager::Instance already created");
}

void UIManager::Block(bool showLoader)
{
    UIManager& manager = *Instance;
    ++manager._BlockCounter;
    manager.Raycaster->SetEnabled(false);
    if (showLoader && LoaderDialog::Instance)
    {
        // Remembered across nested blocks, so a later Block without the loader does not take it
        // down.
        manager._ShowLoader = true;
        LoaderDialog::Instance->Show();
    }
}

void UIManager::Unblock()
{
    UIManager& manager = *Instance;
    // An unmatched call leaves the counter at 0 instead of taking it below.
    if (manager._BlockCounter == 0)
        Log::Warning("Unblock() does not match Block()");
    else if (--manager._BlockCounter > 0)
        return;
    if (manager.Raycaster)
        manager.Raycaster->SetEnabled(true);
    if (std::exchange(manager._ShowLoader, false) && LoaderDialog::Instance)
        LoaderDialog::Instance->Hide();
}
}
