/*
 * Builds an episode's list of records. The small methods each append one action or event through
 * AddAction and AddEvent, and the larger ones at the end chain them into whole tasks that finish
 * with, or contain, a wait. Nothing is carried out here: ScriptAPI later reads the records by
 * position, so the order of calls is the order of the story.
 */
#include "Scripts/Story/Script/ScriptConfig.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Story/Script/WindowType.h"

namespace Lanternfold
{
namespace
{
// A faulty record is appended all the same, so that those behind it keep their places.
std::vector<std::string> Exactly(std::size_t count, std::vector<std::string> parameters)
{
    if (parameters.size() != count)
        Log::Error("Wrong number of arguments");
    return parameters;
}
}

std::string ScriptRecordConfig::ToString() const
{
    return Format("{0}, {1}, {2}", Type, ScriptEvent, ScriptAction);
}

void ScriptConfig::AddAction(ScriptActionType actionType, Parameters strs)
{
    // The event fields keep their defaults; ScriptAPI goes by Type and reads only the matching
    // half.
    Records.push_back({.Type = ScriptType::ScriptAction, .ScriptAction = actionType, .ActionParams = std::move(strs)});
}

void ScriptConfig::AddEvent(ScriptEventType eventType, Parameters strs)
{
    Records.push_back({.Type = ScriptType::ScriptEvent, .ScriptEvent = eventType, .EventParams = std::move(strs)});
}

void ScriptConfig::ShowWindow(Parameters str)
{
    AddAction(ScriptActionType::ShowWindow, std::move(str));
}

void ScriptConfig::SetClue(Parameters str)
{
    AddAction(ScriptActionType::SetClue, std::move(str));
}

void ScriptConfig::GiveResearch(Parameters str)
{
    AddAction(ScriptActionType::GiveResearch, std::move(str));
}

void ScriptConfig::UnlockLocation(Parameters str)
{
    AddAction(ScriptActionType::UnlockLocation, Exactly(2, std::move(str)));
}

void ScriptConfig::SetVariant(Parameters str)
{
    // The variant travels as text and is turned back into a number when the record runs.
    AddAction(ScriptActionType::SetVariant, Exactly(3, std::move(str)));
}

void ScriptConfig::LoadLocation(Parameters str)
{
    AddAction(ScriptActionType::LoadLocation, Exactly(2, std::move(str)));
}

void ScriptConfig::AddJournal(Parameters str)
{
    // Not checked for a count, as the third parameter is optional.
    AddAction(ScriptActionType::Journal, std::move(str));
}

void ScriptConfig::AddJackCase(Parameters str)
{
    AddAction(ScriptActionType::JackCase, Exactly(2, std::move(str)));
}

void ScriptConfig::ShowSale(Parameters str)
{
    AddAction(ScriptActionType::ShowSale, std::move(str));
}

void ScriptConfig::OnClueFound(Parameters str)
{
    // The parameters are only stored: the wait ends with any event of this type, whichever clue it
    // names.
    AddEvent(ScriptEventType::ClueFound, std::move(str));
}

void ScriptConfig::OnResearchCompleted(Parameters str)
{
    AddEvent(ScriptEventType::ResearchCompleted, std::move(str));
}

void ScriptConfig::FindClueOnLocation(const std::string& episodeID, const std::string& locationID,
                                      const std::string& clueID, int variantBefore, int variantAfter,
                                      bool unlockLocation)
{
    SetClue({clueID});
    // Leaving this out makes the list one record shorter and moves all later ones up, so changing
    // the flag in a released script would shift saved positions.
    if (unlockLocation)
        UnlockLocation({episodeID, locationID});
    // Comes before the loading, so that the location is entered in the variant that goes with the
    // search. The second variant follows only once the clue is found.
    SetVariant({episodeID, locationID, ToText(variantBefore)});
    LoadLocation({episodeID, locationID});
    OnClueFound({clueID});
    SetVariant({episodeID, locationID, ToText(variantAfter)});
}

void ScriptConfig::AssignResearch(const std::string& researchID)
{
    // Must come first: ResearchDialog stays shut while the episode has no research. It reports as
    // soon as it is shown, so the story reaches the wait while the work still runs.
    GiveResearch({researchID});
    ShowWindow({EnumName(WindowType::Research)});
    OnResearchCompleted({researchID});
}

void ScriptConfig::LoadMinigame(Parameters str)
{
    // A minigame borrows the clue mechanism: one shared ID is set as the clue, and the ClueFound
    // event ends the wait and clears it.
    SetClue({Globals::MinigameClue});
    AddAction(ScriptActionType::LoadMinigame, std::move(str));
    OnClueFound({Globals::MinigameClue});
}
}
