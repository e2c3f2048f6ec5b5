// The story of the episode being played: its script and everything the script names. It outlives scene changes, and
// goes, with all that its lookups have handed out, when another episode is loaded.
#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Data/Episodes/EpisodeCharacterConfig.h"
#include "Scripts/Minigames/MinigameConfig.h"
#include "Scripts/Story/Conversation/MessageConfig.h"
#include "Scripts/Story/Popups/PopupConfig.h"
#include "Scripts/Story/Research/ResearchConfig.h"
#include "Scripts/Story/Script/ClueConfig.h"
#include "Scripts/Story/Task/TaskConfig.h"

namespace Lanternfold
{
class ScriptConfig;

// What Content/Episodes/<id>/Episode.json holds.
struct EpisodeContent
{
    std::string EpisodeID;
    std::vector<EpisodeCharacterConfig> Characters;
    std::vector<ClueConfig> Clues;
    std::vector<MinigameConfig> Minigames;
    std::vector<TaskConfig> Tasks;
    std::vector<ResearchConfig> Researches;
    std::vector<MessageConfig> Messages;
    std::vector<PopupConfig> Popups;
};
BOOST_DESCRIBE_STRUCT(EpisodeContent, (),
                      (EpisodeID, Characters, Clues, Minigames, Tasks, Researches, Messages, Popups))

class EpisodeScriptConfig : public Singleton<EpisodeScriptConfig>, public EpisodeContent
{
public:
    Ref<ScriptConfig> Script;

    explicit EpisodeScriptConfig(std::string episodeID);

    // Each logs an id that it does not find, and gives null. A character may also be a shared one.
    const EpisodeCharacterConfig* GetCharacter(std::string_view id) const;
    const ClueConfig* GetClue(std::string_view clueID) const;
    const MinigameConfig* GetMinigames(std::string_view id) const;
    const TaskConfig* GetTask(std::string_view taskID) const;
    const ResearchConfig* GetResearch(std::string_view researchID) const;
    const MessageConfig* GetMessage(std::string_view messageID) const;
    const PopupConfig* GetPopup(std::string_view id) const;

    // At once, not at the end of the frame.
    void Destroy() { Owner()->DestroyNow(); }

    // Checks that every line is spoken by somebody who is there.
    bool Validate() const;

private:
    void OnCreated() override;

    bool ValidateLine(const MessageConfig& message, const MessageRecordConfig& line) const;
};
}
