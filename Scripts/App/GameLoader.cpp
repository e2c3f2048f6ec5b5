/*
 * Checks that a location is selected and configured, loads the play scene with the location's
 * scene on top, and then reports the start. What it needs comes from Profile and GameOptions,
 * which the screen that starts the play must have filled in beforehand.
 */
#include "Scripts/App/GameLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
void GameLoader::LoadLocation()
{
    const LocationData* location = Profile::Location();
    const auto& game = Profile::CurrentLocationConfig;
    const LocationConfig* config =
        location ? DataBase::Instance->GetLocationConfig(location->EpisodeID, location->LocationID) : nullptr;
    // A missing location leaves config null too, so past this check location, config and game can
    // all be used.
    if (!config || !game)
    {
        Log::Error("No location is selected to play");
        return CleanupLoader::LoadLobby(false, false);
    }

    // Refills the allowance for this play, before the play scene is loaded.
    GameOptions::HintsForAdOffers = DataBase::MetagameConfig().HintsForAdOffers;
    SceneManager::Load(SceneName::Hog);
    // The additive load has to follow the plain one, which brings in the scene it adds to. Card
    // games get no location scene.
    if (game->TypeConfig.GameType != LocationGameType::Cards)
        SceneManager::LoadAdditive(config->ID);

    // Plays from the daily challenge or an event match neither branch and report nothing here.
    const PlayLocationType from = GameOptions::PlayLocationType;
    if (from == PlayLocationType::Scenario)
        CustomAnalytics::Log(CustomAnalytics::SearchStarted, location->EpisodeID, location->LocationID);
    else if (from == PlayLocationType::Lobby || from == PlayLocationType::CityQuests)
        CustomAnalytics::Log(CustomAnalytics::FreeLocationLaunched, EnumName(from),
                             location->EpisodeID + "_" + location->LocationID, game->GetAnalyticsGameType(), "");
}
}
