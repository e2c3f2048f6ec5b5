/*
 * Shows the way to the rooms once the tutorial has reached them, with a count of what is waiting
 * there. A click fades to black before the preview scene is loaded.
 */
#include "Scripts/Features/Customization/UIOfficeButton.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Story/Tutorial/TutorialName.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"

namespace Lanternfold
{
void UIOfficeButton::Show()
{
    const bool introduced = Profile::Data().Tutorial >= int(TutorialName::OfficeCustomization);
    Owner()->SetActive(introduced);
    if (!introduced)
        return;
    // The counters are recalculated before they are read; UpdateNotification by itself shows the
    // totals as last calculated.
    Profile::CustomizationData().UpdateNotificationCounters();
    UpdateNotification();
}

void UIOfficeButton::UpdateNotification()
{
    Notification->Setup(Profile::CustomizationData().GetTotalNotificationCount());
}

void UIOfficeButton::OnClick()
{
    Sound::Play(SoundName::Click);
    TutorialClickEvent.Raise();
    BlackDialog::FadeOut([] { SceneManager::Load(SceneName::CustomizationPreview); });
}
}
