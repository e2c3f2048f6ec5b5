/*
 * Steps through the active episode's records, one for each call of Execute; nothing here loops, so
 * the caller must call again. An action holds the story through _LastAction until ActionCompleted
 * reports it, and only then does the index move. An event moves the index at once and holds the
 * story through LastEvent until HandleEvent sees that type. Index and event live in the profile,
 * but _LastAction only in memory, which is why an unreported action runs again after a restart.
 */
#include "Scripts/Story/Script/ScriptAPI.h"

#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Story/GameAPI.h"

namespace Lanternfold
{
namespace
{
const std::vector<ScriptRecordConfig>& Records()
{
    return EpisodeScriptConfig::Instance->Script->Records;
}

int Number(const std::string& text)
{
    // The parameter must be a number, as value() throws when there is none.
    return ParseNumber<int>(text).value();
}
}

bool ScriptAPI::CanExecute() const
{
    // _CanExecute is off until Run is called, and goes off again when an episode completes.
    return !Profile::ActiveEpisode().Completed() && _CanExecute && _LastAction == ScriptActionType::None &&
           !WaitingEvent();
}

ScriptEventType ScriptAPI::LastEvent() const
{
    return Profile::Data().LastEvent;
}

void ScriptAPI::Execute()
{
    if (!CanExecute())
        return Log::Error("Execution in progress: {0} | {1}", _LastAction, LastEvent());

    const int index = Profile::ActiveEpisode().Record;
    if (index >= CountOf(Records()))
    {
        // A save from beyond the end has nothing left to play.
        Log::Error("ActiveEpisodeIndex: {0}", Profile::Data().ActiveEpisodeIndex);
        CompleteEpisode();
        return Profile::Save(true);
    }

    const ScriptRecordConfig& record = Records()[index];
    if (record.Type == ScriptType::ScriptEvent)
    {
        // The index moves on now; from here it is the awaited event that holds the story.
        WaitForEvent(record.ScriptEvent);
        // This saves, so the wait had to be set first; otherwise a save could stand past the event
        // without waiting for it.
        IncrementRecord();
        return;
    }
    // Set before Perform, because many actions report from inside it and a report with no action
    // under way is refused.
    _LastAction = record.ScriptAction;
    Perform(record.ScriptAction, record.ActionParams);
}

// Missing parameters make at() throw, so a short record stops here instead of reading past the
// list.
void ScriptAPI::Perform(ScriptActionType action, const Parameters& p)
{
    EpisodeData& episode = Profile::ActiveEpisode();
    switch (action)
    {
    case ScriptActionType::ShowWindow:
        // The window reports.
        return GameAPI::Instance->ShowWindow(GetWindowType(p.at(0)), p);
    case ScriptActionType::SetClue:
        episode.SetClue(p.at(0));
        return ActionCompleted(action);
    case ScriptActionType::GiveResearch:
        CustomAnalytics::Log(CustomAnalytics::ResearchStarted, episode.ID, p.at(0));
        episode.GiveResearch(p[0]);
        return ActionCompleted(action);
    case ScriptActionType::UnlockLocation:
        Profile::UnlockLocation(p.at(0), p.at(1));
        return ActionCompleted(action);
    case ScriptActionType::SetVariant:
        Profile::SetLocationVariant(p.at(0), p.at(1), Number(p.at(2)));
        return ActionCompleted(action);
    case ScriptActionType::LoadLocation:
        Profile::SelectLocation(p.at(0), p.at(1), true, -1);
        // Reported, and so saved, before the scene loads: coming back from it, the story stands at
        // the next record.
        ActionCompleted(action);
        return GameAPI::Instance->TryLoadHog(PlayLocationType::Scenario);
    case ScriptActionType::LoadMinigame:
        // Set before the report saves: no save may be past this record without knowing the scene.
        episode.MinigameID = p.at(0);
        ActionCompleted(action);
        return GameAPI::Instance->LoadMinigame();
    case ScriptActionType::Journal:
        // Only the presence of a third parameter counts, not its text.
        Profile::JournalData().Add(p.at(0), p.at(1), p.size() > 2);
        return ActionCompleted(action);
    case ScriptActionType::JackCase:
        Profile::JackData().Setup(Number(p.at(0)), Number(p.at(1)));
        return ActionCompleted(action);
    case ScriptActionType::ShowSale:
        ActionCompleted(action);
        Profile::SaleData().TryStart(p.at(0));
        return;
    default:
        Log::Error("Not handled: {0}", action);
    }
}

void ScriptAPI::WaitForEvent(ScriptEventType eventType)
{
    if (WaitingEvent())
        return Log::Error("Wating for previous event: {0}", LastEvent());
    Profile::Data().LastEvent = eventType;
}

void ScriptAPI::HandleEvent(ScriptEventType eventType, const Parameters&)
{
    // An event that nobody waits for is dropped, not kept, so one that comes too early does not
    // release a later wait.
    if (eventType != LastEvent())
        return Log::Info("Event skipped: {0}, waiting: {1}", eventType, LastEvent());
    if (eventType == ScriptEventType::ClueFound)
        Profile::ActiveEpisode().SetClue("");
    // The index moved on when the wait began, so lifting the wait is all that is left to do.
    Profile::Data().LastEvent = ScriptEventType::None;
}

void ScriptAPI::ActionCompleted(ScriptActionType actionType, const Parameters&)
{
    // A second report of the same action ends here, so the index can't move twice for one record.
    if (_LastAction == ScriptActionType::None)
        return Log::Error("No action executed");
    if (actionType != _LastAction)
        return Log::Error("Expected: {0}, but: {1}", _LastAction, actionType);
    _LastAction = ScriptActionType::None;
    IncrementRecord();
}

void ScriptAPI::IncrementRecord()
{
    // Read before CompleteEpisode, which unlocks the next episode, so that the step is logged
    // under the one it belongs to.
    const int episode = Profile::Data().ActiveEpisodeIndex;
    const int record = ++Profile::ActiveEpisode().Record;
    // The index counts from 0: with 40 records, finishing number 39 makes it 40 and completes the
    // episode.
    if (record >= CountOf(Records()))
        CompleteEpisode();
    Profile::Save(true);
    CustomAnalytics::Log(CustomAnalytics::EpisodeStep, CustomAnalytics::Index,
                         Utils::Padded(episode, 2) + "_" + Utils::Padded(record, 3));
}

void ScriptAPI::CompleteEpisode()
{
    const int episode = Profile::Data().ActiveEpisodeIndex;
    // The last episode also closes the Jack case: with 8 episodes, that is index 7.
    if (episode == Profile::EpisodeCount() - 1)
    {
        Profile::JackData().Completed = true;
        Profile::AchievementsData().GiveOneLevel(AchievementType::RevealJack);
    }
    // Stops the story here; the next episode's records wait until Run is called.
    _CanExecute = false;
    Profile::UnclockMostWanted();
    Profile::ActiveEpisode().Complete();
    Profile::UnlockEpisode(true);
    Profile::MostWantedData().CompleteEpisode(episode);
    Profile::AchievementsData().Give(AchievementType::CompleteEpisode, 1);
    Profile::Data().LastEvent = ScriptEventType::None;
}

WindowType ScriptAPI::GetWindowType(const std::string& name)
{
    // The name must match the enumerator exactly, including case.
    for (const auto& entry : EnumEntries<WindowType>)
        if (entry.Name == name)
            return entry.Value;
    Log::Error("Unknown window: {0}", name);
    return WindowType::Count;
}
}
