/*
 * Closes the screen behind a fade to black, so that hiding it and loading the lobby happen out of
 * sight.
 */
#include "Scripts/Features/FeatureScreen.h"

#include "Scripts/App/CleanupLoader.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"

namespace Lanternfold
{
void FeatureScreen::CloseDialog()
{
    Sound::Play(SoundName::Click);
    BlackDialog::FadeOut({this, [this] {
                              Hide();
                              CleanupLoader::LoadLobby(false, false);
                          }});
}
}
