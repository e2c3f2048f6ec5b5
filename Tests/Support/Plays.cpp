/*
 * Sets up a play in the profile, loads its scenes and lets SearchPlayer go through it. Select
 * comes before Open, which loads what the profile then holds; OpenDailyStage puts its stage there
 * itself.
 */
#include "Tests/Support/Plays.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/HogRules.h"
#include "Scripts/Play/Windows/StartDialog.h"
#include "Tests/Support/Harness.h"
#include "Tests/Support/Players/SearchPlayer.h"

namespace Lanternfold
{
namespace
{
void WaitForStartWindow(Harness& game)
{
    game.Step();
    game.WaitUntil([&] { return StartDialog::Instance && !game.IsBlocked(); });
}
}

LocationGameIntanceConfig& Plays::Select(std::string_view episodeID, std::string_view locationID, LocationGameType mode)
{
    // Must come first, as the cost and the config below are read from the profile's selection.
    Profile::SelectLocation(episodeID, locationID, false, 0);
    GameOptions::PlayLocationType = PlayLocationType::Lobby;
    GameOptions::EnergyPlayCost = Profile::Location()->GetPlayCost();
    Profile::CurrentLocationConfig->TypeConfig.GameType = mode;
    return *Profile::CurrentLocationConfig;
}

void Plays::Open(Harness& game)
{
    HogRules::Initialize();
    SceneManager::Load(SceneName::GameLoader);
    WaitForStartWindow(game);
}

void Plays::OpenDailyStage(Harness& game, const LocationGameIntanceConfig& stage)
{
    HogRules::Initialize();
    GameOptions::PlayLocationType = PlayLocationType::DailyChallenge;
    Profile::CurrentLocationConfig = stage;
    SceneManager::Load(SceneName::Hog);
    if (stage.TypeConfig.GameType != LocationGameType::Cards)
        SceneManager::LoadAdditive(DataBase::Instance->DailyChallengeConfig.Configs.at(stage.DailyChallengeIndex).ID);
    WaitForStartWindow(game);
}

bool Plays::PlayUntil(Harness& game, const std::function<bool()>& condition)
{
    constexpr int MaxMoves = 3000;
    // A turn without a move counts too, so the loop ends after 3000 turns at the latest. The
    // condition is read once more afterwards, since the last move may have met it.
    for (int move = 0; move < MaxMoves && !condition(); ++move)
        if (!SearchPlayer::Act(game))
            game.Step(2);
    return condition();
}
}
