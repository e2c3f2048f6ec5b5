#include "Scenes/Lobby.h"

#include "Engine/Scene/Application.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/UI/Options.h"
#include "Scenes/UI/TopBar.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Options/OptionsDialog.h"

namespace Lanternfold
{
namespace
{
void BuildDesk(Node parent)
{
    Kit::Backdrop(parent, Kit::Backdrops::Desk);
    Kit::RoundButton(parent, Kit::Glyph("gear")).Named("Options").At(Anchor::BottomRight, {-16, 16}).OnClick([] {
        Sound::Play(SoundName::Click);
        OptionsDialog::Instance->Show();
    });
    Application::Post({parent, [] { TopDialog::Instance->Show(); }});
}
}

// Each feature has a builder file of its own, and one line under its layer here.
void BuildLobby(Node root)
{
    const Kit::Stage stage = Kit::BuildStage(root);

    // Screens
    BuildDesk(stage.Screens);

    // Windows below the top bar

    BuildTopBar(stage);

    // Windows over the top bar

    BuildOptions(stage.Popups);
}
}
