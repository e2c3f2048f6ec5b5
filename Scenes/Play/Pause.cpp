/*
 * Builds the pause window: switches for sound and music above a row with the buttons to leave or
 * go on. The nodes made here carry no logic; clicks go to the methods of PauseDialog.
 */
#include "Scenes/Play/Pause.h"

#include "Scenes/Kit/Kit.h"
#include "Scripts/Play/Windows/PauseDialog.h"
#include "Scripts/UI/Localization/StringName.h"
#include "Scripts/UI/Widgets/SwitchButton.h"

namespace Lanternfold
{
void BuildPause(Node parent)
{
    // With no close button, the window's own ways out are the two buttons below, so leaving a
    // pause runs OnQuit or OnResume.
    auto [dialog, body] =
        Kit::Window<PauseDialog>(parent, {.Size = {620, 400}, .Title = StringName::HogPause, .CloseButton = false});
    // Dark enough that a pause is no time to go on searching.
    body.Back.Tint(Kit::Colors::Shade.WithAlpha(0.9f));

    const auto column = Kit::Column(body, 14);
    // The dialog keeps both switches, so that it can set them to match the settings.
    dialog->SoundToggle = Kit::Switch(Kit::Setting(column, "sound", StringName::Sound))
                              .Named("SoundSwitch")
                              .OnClick(dialog, &PauseDialog::OnSound);
    dialog->MusicToggle = Kit::Switch(Kit::Setting(column, "music", StringName::Music))
                              .Named("MusicSwitch")
                              .OnClick(dialog, &PauseDialog::OnMusic);

    const auto buttons = Kit::Row(column, 16);
    Kit::TextButton(buttons, StringName::HogExit, Kit::Tone::Red, Kit::Glyph("home"))
        .Named("Exit")
        .OnClick(dialog, &PauseDialog::OnQuit);
    Kit::TextButton(buttons, StringName::HogResume, Kit::Tone::Green, Kit::Glyph("play"))
        .Named("Resume")
        .OnClick(dialog, &PauseDialog::OnResume);
}
}
