/*
 * Each component changes the profile first and opens the lobby last, so the lobby is built from
 * the new state. The full reset also has to load the default episode's content, and goes to the
 * lobby only from that load's callback.
 */
#include "Scripts/App/Reset.h"

#include "Scripts/App/CleanupLoader.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void Reset::OnStarted()
{
    Profile::Reset();
    // Episodes before the default one count as played: an index of 3 would complete 1 and 2 and
    // leave 3 to start with.
    for (int index = 1; index < ProfileData::DefaultEpisodeIndex; ++index)
        Profile::GetEpisode(index).Complete();
    Profile::SetActiveEpisode(ProfileData::DefaultEpisodeIndex);

    // The new record has its own language and music switch.
    Localization::Initialize();
    // Raised by hand so that listeners take up the new record's setting.
    Profile::MusicChangedEvent.Raise(Profile::Music());

    DataBase::Instance->LoadEpisode(Profile::ActiveEpisode().ID, [] { CleanupLoader::LoadLobby(false, false); });
}

void ResetEpisode::OnStarted()
{
    Profile::ResetEpisode();
    CleanupLoader::LoadLobby(false, false);
}
}
