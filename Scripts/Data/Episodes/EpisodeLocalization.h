// The texts of the episode being played, in the player's language. They come and go with the episode's story. An
// unknown key is logged and gives "<not found>".
#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/UI/Localization/TextTable.h"

namespace Lanternfold
{
class EpisodeLocalization : public Singleton<EpisodeLocalization>
{
public:
    const std::string EpisodeID;

    explicit EpisodeLocalization(std::string episodeID) : EpisodeID(std::move(episodeID)) {}

    static std::string GetCharacter(std::string_view key);
    static std::string GetCharacterPhoneName(std::string_view key);
    static std::string GetClue(std::string_view key);
    static std::string GetFulscreeen(std::string_view key);
    static std::string GetMessage(std::string_view key);
    static std::string GetMinigame(std::string_view key);
    static std::string GetPopup(std::string_view key);
    static std::string GetResearch(std::string_view key);
    static std::string GetTask(std::string_view key);

    static bool HasFullscreen(std::string_view key);
    static bool HasCharacter(std::string_view key);

    // At once, not at the end of the frame.
    void Destroy() { Owner()->DestroyNow(); }

private:
    void OnCreated() override;

    TextTable _Character{EpisodeID + "/Character"};
    TextTable _CharacterPhoneName{EpisodeID + "/CharacterPhoneName"};
    TextTable _Clue{EpisodeID + "/Clue"};
    TextTable _Fullscreen{EpisodeID + "/Fullscreen"};
    TextTable _Message{EpisodeID + "/Message"};
    TextTable _Minigame{EpisodeID + "/Minigame"};
    TextTable _Popup{EpisodeID + "/Popup"};
    TextTable _Research{EpisodeID + "/Research"};
    TextTable _Task{EpisodeID + "/Task"};
};
}
