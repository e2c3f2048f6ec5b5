/*
 * Carries the payment over a scene change in a static, then pays, activates the next episode,
 * loads its story, and opens the lobby once DataBase calls back.
 */
#include "Scripts/Data/Episodes/EpisodeLoader.h"

#include "Engine/Core/RunReset.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
namespace
{
Action Payment;
const RunReset Reset([] { Payment = nullptr; });
}

void EpisodeLoader::Load(Action pay)
{
    Payment = std::move(pay);
    SceneManager::Load(SceneName::EpisodeLoader);
}

void EpisodeLoader::OnStarted()
{
    // The exchange empties Payment before the call, so one Load pays once.
    std::exchange(Payment, nullptr)();
    // With no next episode, the active one stays and is loaded again.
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
