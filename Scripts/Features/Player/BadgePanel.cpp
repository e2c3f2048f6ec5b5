/*
 * Moves the tooltip to its anchor on each opening, and closes it through the top bar.
 */
#include "Scripts/Features/Player/BadgePanel.h"

#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void BadgePanel::Show()
{
    WindowRT->SetWorldPosition(Anchor->WorldPosition());
    BasePanel::Show();
}

void BadgePanel::CloseDialog()
{
    Sound::Play(SoundName::Click);
    // Without a GameAPI the whole top dialog hides, not just this panel.
    if (GameAPI::Instance)
        TopDialog::Instance->HidePanel(TopDialog::PanelType::Badge);
    else
        TopDialog::Instance->Hide();
}
}
