// Runs the active episode's story, one record at a time. Where the story stands and what it waits for is in the
// profile, and is saved after every record; a record that was begun but not reported runs again on the next visit.
#pragma once

#include "Scripts/Story/Script/ScriptConfig.h"
#include "Scripts/Story/Script/WindowType.h"

namespace Lanternfold
{
class ScriptAPI
{
public:
    using Parameters = std::vector<std::string>;

    void Run() { _CanExecute = true; }
    bool CanExecute() const;
    void Execute();

    // The report of the action under way.
    void ActionCompleted(ScriptActionType actionType, const Parameters& parameters = {});
    // Releases the story if it waits for this type of event, whatever its parameters.
    void HandleEvent(ScriptEventType eventType, const Parameters& parameters = {});

    bool WaitingEvent() const { return LastEvent() != ScriptEventType::None; }
    ScriptEventType LastEvent() const;

private:
    void Perform(ScriptActionType action, const Parameters& p);
    void WaitForEvent(ScriptEventType eventType);
    void IncrementRecord();
    void CompleteEpisode();
    static WindowType GetWindowType(const std::string& name);

    bool _CanExecute = false;
    ScriptActionType _LastAction = ScriptActionType::None;
};
}
