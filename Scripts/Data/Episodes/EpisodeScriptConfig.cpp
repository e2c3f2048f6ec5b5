/*
 * Loads an episode's content from its JSON and answers lookups into it by id. The constructor
 * fills the inherited lists, and OnCreated then initializes the script and hangs the object under
 * the DataBase's owner, so the DataBase must exist first. The lookups return pointers into those
 * lists, so they hold only while the lists stay unchanged. Validate walks the loaded messages and
 * uses the character lookup to judge each line.
 */
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"

#include "Engine/Serialization/Serializer.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Episodes/DefaultEpisodeConfig.h"
#include "Scripts/Story/Script/ScriptConfig.h"

namespace Lanternfold
{
// Content that does not load leaves every list empty rather than failing, so later lookups simply
// find nothing.
EpisodeScriptConfig::EpisodeScriptConfig(std::string episodeID)
    : EpisodeContent(
          LoadJsonResource<EpisodeContent>("Episodes/" + episodeID + "/Episode.json").value_or(EpisodeContent()))
{
    // Set after the base is built, so the id asked for wins over the one in the JSON, also when
    // nothing was loaded.
    EpisodeID = std::move(episodeID);
}

void EpisodeScriptConfig::OnCreated()
{
    if (IsDuplicate())
        Log::Error("EpisodeScriptConfig <{0}> is not empty", EpisodeID);
    Script->Initialize();
    Owner()->SetParent(DataBase::Instance->Owner());
}

const EpisodeCharacterConfig* EpisodeScriptConfig::GetCharacter(std::string_view id) const
{
    // The episode's own character comes first and so hides a shared one with the same id.
    const EpisodeCharacterConfig* own = FindByID(Characters, id);
    return own ? own : DefaultEpisodeConfig::Instance->GetCharacter(id);
}

const ClueConfig* EpisodeScriptConfig::GetClue(std::string_view clueID) const
{
    return LoggedIfNull(FindByID(Clues, clueID), "Clue not found: {0}", clueID);
}

const MinigameConfig* EpisodeScriptConfig::GetMinigames(std::string_view id) const
{
    return LoggedIfNull(FindByID(Minigames, id), "Minigame not found: {0}", id);
}

const TaskConfig* EpisodeScriptConfig::GetTask(std::string_view taskID) const
{
    return LoggedIfNull(FindByID(Tasks, taskID), "Task not found: {0}", taskID);
}

const ResearchConfig* EpisodeScriptConfig::GetResearch(std::string_view researchID) const
{
    return LoggedIfNull(FindByID(Researches, researchID), "Reseach not found: {0}", researchID);
}

const MessageConfig* EpisodeScriptConfig::GetMessage(std::string_view messageID) const
{
    return LoggedIfNull(FindByID(Messages, messageID), "Message not found: {0}", messageID);
}

const PopupConfig* EpisodeScriptConfig::GetPopup(std::string_view id) const
{
    // Popups are matched by Name, where the other lists are matched by ID.
    return LoggedIfNull(FindBy(Popups, &PopupConfig::Name, id), "Popup not found: {0}", id);
}

bool EpisodeScriptConfig::Validate() const
{
    bool valid = true;
    // The &= does not short-circuit, so one run logs every bad line instead of stopping at the
    // first.
    for (const MessageConfig& message : Messages)
        for (const MessageRecordConfig& line : message.Records)
            valid &= ValidateLine(message, line);
    if (!valid)
        Log::Error("{0} validation FAILED!", Owner()->Name);
    return valid;
}

bool EpisodeScriptConfig::ValidateLine(const MessageConfig& message, const MessageRecordConfig& line) const
{
    if (line.Character.empty())
    {
        Log::Warning("{0} | {1} | {2}", message.ID, line.Phrase, line.Character);
        return false;
    }
    // A speaker must be the left or right character of the message. With A on the left and B on
    // the right, a line by C fails even if C has a config; the player passes without standing on
    // either side.
    const bool isPresent = line.Character == message.LeftCharacter.ID || line.Character == message.RightCharacter.ID;
    if (line.Character == Globals::Player || (GetCharacter(line.Character) && isPresent))
        return true;
    Log::Warning("{0} (not found) {1}", message.ID, line.Phrase);
    return false;
}
}
