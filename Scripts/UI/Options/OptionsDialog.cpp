/*
 * Shows the player's settings and writes changes back to the profile. Show fills the controls from
 * the profile; the two toggles then save at once, while the carousel changes only
 * `_CurrentLanguage` and its caption until ApplyLanguage stores the index. Closing goes through
 * Hide, which hands HideAndNotify to the closing animation as its follow-up.
 */
#include "Scripts/UI/Options/OptionsDialog.h"

#include "Engine/Scene/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/LogViewer.h"
#include "Platform/Deployment.h"
#include "Platform/Device.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/Localization/TextTable.h"

namespace Lanternfold
{
namespace
{
// By LanguageType.
constexpr std::array LanguageNames{StringName::English,  StringName::Russian,    StringName::French,
                                   StringName::Japanese, StringName::Portuguese, StringName::Korean,
                                   StringName::Spanish,  StringName::German};
constexpr int LanguageCount = int(LanguageNames.size());
}

void OptionsDialog::Show()
{
    Dialog::Show();
    CustomAnalytics::Log(CustomAnalytics::SettingsView);
    PlayOpening(Anim);

    const ProfileData& data = Profile::Data();
    SoundToggle->SetChecked(Profile::Sound());
    MusicToggle->SetChecked(Profile::Music());
    // A guest's id is part of the text itself. Other players see only a caption, and OnPlayerClick
    // copies the id in both cases.
    SupportID->SetText(data.PlayerID == Globals::Guest ? Localization::Get(StringName::SupportID, data.PlayerID)
                                                       : Localization::GetSettings("CopyID"));
    Version->SetText(Application::Version());
    // Starting from the stored language drops a choice that was turned to but not applied.
    // CurrentLanguage gives English for an index out of range, so LanguageNames always has an
    // entry for it.
    ShowLanguage(int(TextTable::CurrentLanguage()));
    ManageSubscriptionGO->SetActive(data.EnergySubscription || data.VipSubscription);
}

void OptionsDialog::Hide()
{
    PlayClosing(Anim, {this, &OptionsDialog::HideAndNotify});
}

void OptionsDialog::CloseDialog()
{
    Sound::Play(SoundName::Click);
    Hide();
}

void OptionsDialog::OnSound()
{
    Sound::Play(SoundName::Click);
    Profile::SetSound(!Profile::Sound());
    // Read back from the profile, so the toggle shows what was stored.
    SoundToggle->SetChecked(Profile::Sound());
}

void OptionsDialog::OnMusic()
{
    Sound::Play(SoundName::Click);
    Profile::SetMusic(!Profile::Music());
    MusicToggle->SetChecked(Profile::Music());
}

void OptionsDialog::TurnCarousel(int step)
{
    Sound::Play(SoundName::Click);
    // LanguageCount is added so that the left side of % does not go negative. With 8 languages, a
    // step of -1 from 0 gives (0 - 1 + 8) % 8 = 7, and a step of 1 from 7 gives 0.
    ShowLanguage((_CurrentLanguage + step + LanguageCount) % LanguageCount);
}

void OptionsDialog::ShowLanguage(int language)
{
    _CurrentLanguage = language;
    LanguageCaption->SetText(Localization::Get(LanguageNames[std::size_t(language)]));
}

void OptionsDialog::ApplyLanguage()
{
    Sound::Play(SoundName::Click);
    // Stored before the lobby is loaded, because TextTable takes its language from the profile.
    Profile::SetLanguageIndex(_CurrentLanguage);
    BlackDialog::FadeOut([] { CleanupLoader::LoadLobby(false, false); });
}

void OptionsDialog::OnResetGame()
{
    Sound::Play(SoundName::Click);
    SceneManager::Load(SceneName::Reset);
}

void OptionsDialog::OnResetEpisode()
{
    Sound::Play(SoundName::Click);
    // Captures nothing, so the answer does not depend on this dialog still being there.
    const auto answered = [](bool reset) {
        if (reset)
            SceneManager::Load(SceneName::ResetEpisode);
    };
    MessageBoxDialog::Instance->Show("", Localization::Get(StringName::OK),
                                     Localization::Get(StringName::ConfirmationDialogue), answered, {.Cancel = true});
}

void OptionsDialog::OpenPage(StringName address)
{
    Sound::Play(SoundName::Click);
    Device::Current().OpenUrl(Localization::Get(address));
}

void OptionsDialog::OnManegeSubscription()
{
    Sound::Play(SoundName::Click);
    Device::Current().OpenUrl(Deployment::Current().Get("Links.ManageSubscription"));
}

void OptionsDialog::OnPlayerClick()
{
    Device::Current().SetClipboard(Profile::Data().PlayerID);
}

void OptionsDialog::OnVersionClick()
{
    LogViewer::SetOpen(!LogViewer::IsOpen());
}
}
