// The settings window: sound, music, language, the two resets, and links to support and the legal pages.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/UI/Dialogs/Dialog.h"
#include "Scripts/UI/Localization/StringName.h"
#include "Scripts/UI/Widgets/SwitchButton.h"

namespace Lanternfold
{
class OptionsDialog : public Singleton<OptionsDialog, Dialog>
{
public:
    Ref<SimpleAnimationComponent> Anim;
    Ref<SwitchButton> SoundToggle;
    Ref<SwitchButton> MusicToggle;
    Ref<Label> LanguageCaption;
    Ref<Label> SupportID;
    Ref<Label> Version;
    // For subscribers only.
    Node ManageSubscriptionGO;

    void Show() override;
    void Hide() override;
    void CloseDialog() override;

    void OnSound();
    void OnMusic();
    // The carousel only shows a language; ApplyLanguage reloads the lobby in it.
    void OnPrevLanguage() { TurnCarousel(-1); }
    void OnNextLanguage() { TurnCarousel(1); }
    void ApplyLanguage();
    // Wipes the progress at once.
    void OnResetGame();
    void OnResetEpisode();
    void OnContact() { OpenPage(StringName::SupportUrl); }
    void OnPrivacyPolicy() { OpenPage(StringName::PrivacyPolicyLink); }
    void OnTermsOfUse() { OpenPage(StringName::TermOfUseLink); }
    void OnManegeSubscription();
    // Copies the player's id.
    void OnPlayerClick();
    // Shows or hides the log.
    void OnVersionClick();

private:
    void TurnCarousel(int step);
    void ShowLanguage(int language);
    void OpenPage(StringName address);

    int _CurrentLanguage = 0;
};
}
