#include "Scripts/Services/Account/ProfileLoader.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/Loader.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
void ProfileLoader::Load()
{
    SceneManager::Load(SceneName::ProfileLoader);
}

void ProfileLoader::OnStarted()
{
    LoaderDialog->SetActive(true);
    const ProfileData local = Profile::Data();
    Profile::LoadFromCompressedString(Version, Buffer);

    // The copy brings progress, not an account: this device stays signed in as itself.
    ProfileData& data = Profile::Data();
    data.PlayerID = local.PlayerID;
    data.SocialNetworkType = local.SocialNetworkType;
    data.Segment = local.Segment;
    data.Region = local.Region;
    data.TimestampServer = TimestampServer;
    data.TimestampLocal = 0;
    data.EnergySubscription = local.EnergySubscription;
    data.VipSubscription = local.VipSubscription;
    data.VipProduct = local.VipProduct;
    Profile::SetExtendedEnergyBar(local.ExtendedEnergyBar);
    Profile::Save(true);

    // The copy brings its own music switch, and no event has told of it.
    if (data.Music != local.Music)
        Profile::MusicChangedEvent.Raise(data.Music);
    DataBase::Instance->LoadEpisode(Profile::ActiveEpisode().ID, Loader::EpisodeLoadedHandler);
}
}
