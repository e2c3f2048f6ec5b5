#include "Scripts/Data/Episodes/EpisodeLoader.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
void EpisodeLoader::OnStarted()
{
    if (const EpisodeData* next = Profile::GetNextEpisode())
        Profile::SetActiveEpisode(Profile::Data().GetEpisodeIndex(next->ID));
    DataBase::Instance->LoadEpisode(Profile::ActiveEpisode().ID, {this, &EpisodeLoader::EpisodeLoadedHandler});
}

void EpisodeLoader::EpisodeLoadedHandler()
{
    CustomAnalytics::Log(CustomAnalytics::EpisodeStarted, CustomAnalytics::ID, Profile::ActiveEpisode().ID);
    SceneManager::Load(SceneName::Lobby);
}
}
