#include "Scenes/Play/Pause.h"

#include "Scenes/Kit/Kit.h"
#include "Scripts/Play/Windows/PauseDialog.h"
#include "Scripts/UI/Localization/StringName.h"
#include "Scripts/UI/Widgets/SwitchButton.h"

namespace Lanternfold
{
namespace
{
Kit::Piece<SwitchButton> Setting(Node parent, std::string_view glyph, StringName caption)
{
    const auto row = Kit::Row(Kit::Panel(parent, Kit::Skin::Inset).Height(88), 14).Fill({20, 0, 14, 0});
    Kit::Picture(row, Kit::Glyph(glyph), 44).Tint(Kit::Colors::Brass);
    Kit::Text(row, caption).FontSize(27).Align(Anchor::Left).Height(60).Flex();
    return Kit::Switch(row);
}
}

void BuildPause(Node parent)
{
    auto [dialog, body] =
        Kit::Window<PauseDialog>(parent, {.Size = {620, 400}, .Title = StringName::HogPause, .CloseButton = false});
    // Dark enough that a pause is no time to go on searching.
    body.Back.Tint(Kit::Colors::Shade.WithAlpha(0.9f));

    const auto column = Kit::Column(body, 14);
    dialog->SoundToggle =
        Setting(column, "sound", StringName::Sound).Named("SoundSwitch").OnClick(dialog, &PauseDialog::OnSound);
    dialog->MusicToggle =
        Setting(column, "music", StringName::Music).Named("MusicSwitch").OnClick(dialog, &PauseDialog::OnMusic);

    const auto buttons = Kit::Row(column, 16);
    Kit::TextButton(buttons, StringName::HogExit, Kit::Tone::Red, Kit::Glyph("home"))
        .Named("Exit")
        .OnClick(dialog, &PauseDialog::OnQuit);
    Kit::TextButton(buttons, StringName::HogResume, Kit::Tone::Green, Kit::Glyph("play"))
        .Named("Resume")
        .OnClick(dialog, &PauseDialog::OnResume);
}
}
