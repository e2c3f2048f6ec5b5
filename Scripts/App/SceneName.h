// The names of the fixed scenes. Episodes, locations and minigames have scenes too, named by their ids.
#pragma once

#include "Scripts/Features/Customization/CustomizationConfig.h"

namespace Lanternfold::SceneName
{
// The text is what SceneManager::Load receives, so it must match the scene's own name exactly;
// renaming the constant alone changes nothing.
inline constexpr char Boot[] = "Boot";
// Shares its name with the Loader class, so code outside this namespace writes SceneName::Loader
// for the scene.
inline constexpr char Loader[] = "Loader";
inline constexpr char Reset[] = "Reset";
inline constexpr char ResetEpisode[] = "ResetEpisode";
inline constexpr char EpisodeLoader[] = "EpisodeLoader";
inline constexpr char GameLoader[] = "GameLoader";
inline constexpr char Lobby[] = "Lobby";
inline constexpr char Journal[] = "Journal";
inline constexpr char Hog[] = "Hog";
inline constexpr char Collection[] = "Collection";
inline constexpr char CustomizationPreview[] = "CustomizationPreview";
inline constexpr char Jack[] = "Jack";
inline constexpr char MostWanted[] = "MostWanted";
inline constexpr char DailyChallenge[] = "DailyChallenge";
inline constexpr char DailyReward[] = "DailyReward";
inline constexpr char CleanupLoader[] = "CleanupLoader";
inline constexpr char ProfileLoader[] = "ProfileLoader";
inline constexpr char Customization[] = "Customization";

// Joins the prefix and the enumerator's name, so renaming an enumerator changes the scene that is
// looked for. An enumerator called Preview would give the same text as CustomizationPreview.
inline std::string GetCustomizationName(CustomizationName room)
{
    return Customization + EnumName(room);
}
}
