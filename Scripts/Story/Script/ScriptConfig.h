// An episode's story, as a flat list of records. The save holds a position in the list, so its order never changes.
#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Story/Script/ScriptActionType.h"
#include "Scripts/Story/Script/ScriptEventType.h"

namespace Lanternfold
{
enum class ScriptType
{
    ScriptAction,
    ScriptEvent
};
BOOST_DESCRIBE_ENUM(ScriptType, ScriptAction, ScriptEvent)

// One step of a story: something to do, or something to wait for.
struct ScriptRecordConfig
{
    ScriptType Type = ScriptType::ScriptAction;
    ScriptEventType ScriptEvent = ScriptEventType::None;
    std::vector<std::string> EventParams;
    ScriptActionType ScriptAction = ScriptActionType::None;
    std::vector<std::string> ActionParams;

    // For diagnostics.
    std::string ToString() const;
};

class ScriptConfig : public Component
{
public:
    std::vector<ScriptRecordConfig> Records;

    // An episode's script runs this first and then appends its records.
    virtual void Initialize() { Records.clear(); }

protected:
    using Parameters = std::vector<std::string>;

    // Each of these appends one record.
    // A WindowType's name, then what that window needs.
    void ShowWindow(Parameters str);
    // research
    void GiveResearch(Parameters str);
    // episode, location, variant
    void SetVariant(Parameters str);
    // episode, location
    void LoadLocation(Parameters str);
    // episode, entry, and "true" for the episode's first
    void AddJournal(Parameters str);
    // how many clues and how many victims' photos the case file holds from now on
    void AddJackCase(Parameters str);
    // sale offer
    void ShowSale(Parameters str);
    void OnClueFound(Parameters str);
    void OnResearchCompleted(Parameters str);

    // A whole search: six records, or five without the unlocking.
    void FindClueOnLocation(const std::string& episodeID, const std::string& locationID, const std::string& clueID,
                            int variantBefore, int variantAfter, bool unlockLocation);
    // A research or a minigame with the wait for its end: three records.
    void AssignResearch(const std::string& researchID);
    void LoadMinigame(Parameters str);

private:
    void AddAction(ScriptActionType actionType, Parameters strs);
    void AddEvent(ScriptEventType eventType, Parameters strs);
    void SetClue(Parameters str);
    void UnlockLocation(Parameters str);
};
}
