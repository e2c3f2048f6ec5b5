/*
 * Shows the game dialog under the start window and begins the play on a tap. Show needs a location
 * config; without one it turns back to the lobby. OnPlay calls PrePlay once the opening clip is
 * started, and Play when the clip's callback comes.
 */
#include "Scripts/Play/Windows/StartDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Picture/HogScene.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"

namespace Lanternfold
{
void StartDialog::Show()
{
    const auto& game = Profile::CurrentLocationConfig;
    // Card games pass without a HogScene; the other types need one.
    if (!game || (!HogScene::Instance && game->TypeConfig.GameType != LocationGameType::Cards))
    {
        Log::Error("There is no location to play");
        return CleanupLoader::LoadLobby(false, false);
    }
    Dialog::Show();
    LocationAPI::Instance->GameDialog->Show();
    BlackDialog::FadeIn();
}

void StartDialog::OnPlay()
{
    // Hidden first, so a second tap can't start the opening again while the clip runs.
    Button->SetActive(false);
    PlayOpening(Anim, {this, [this] {
                           Hide();
                           LocationAPI::Instance->GameDialog->Play();
                       }});
    LocationAPI::Instance->GameDialog->PrePlay();
}
}
