// The game with a minigame pending in the story or in an event, and its scene open.
#pragma once

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Minigames/Minigame.h"
#include "Scripts/Minigames/MinigameDialog.h"
#include "Tests/Support/Players/MinigamePlayer.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
// Brings a minigame up by writing its state into the profile and then loading its scene, without
// playing up to it. The two openers differ in the state they write, and both end in OpenScene,
// which waits until the dialog exists and is not paused. Puzzle, IsWon and Solve read the open
// scene's instances, so an opener has to run before them.
class MinigameRun : public ShellRun
{
public:
    // Each analytics event's name and arguments, with blanks between.
    std::vector<std::string> Reports;

    explicit MinigameRun(HarnessOptions options = {}) : ShellRun(std::move(options))
    {
        // The first push makes the entry and the loop adds to it: event "a" with arguments "b" and
        // "c" is kept as "a b c".
        CustomAnalytics::LogEvent.Add(this, [this](const std::string& name, const std::vector<std::string>& arguments) {
            Reports.push_back(name);
            for (const std::string& argument : arguments)
                Reports.back() += " " + argument;
        });
    }

    // "5_2" is the second minigame of episode 5.
    void OpenEpisode(const std::string& number)
    {
        // "5_2" loads "Episode_5" but opens "Minigame_Episode_5_2".
        OpenStage();
        const std::string episodeID = "Episode_" + number.substr(0, number.find('_'));
        Profile::SetActiveEpisode(DataBase::Instance->EpisodeIndexOf(episodeID));
        bool loaded = false;
        DataBase::Instance->LoadEpisode(episodeID, [&loaded] { loaded = true; });
        ASSERT_TRUE(WaitUntil([&loaded] { return loaded; }));

        // The clue is unlocked but not found, because IsWon takes Found for the win.
        EpisodeData& episode = Profile::ActiveEpisode();
        episode.ClueID = Globals::MinigameClue;
        episode.ClueState = ClueState::Unlocked;
        OpenScene(episode.MinigameID = "Minigame_Episode_" + number);
    }

    void OpenEventStep(int event, int step)
    {
        // Replaces the whole event, so nothing of an earlier step carries over.
        Profile::Data().EventData =
            EventData{.EventIndex = event, .Phase = EventPhase::MinigameTask, .MinigameIndex = step};
        OpenScene(Profile::EventData()->GetMinigameConfig().Id);
    }

    template <class T>
    Ref<T> Puzzle() const
    {
        return Minigame::Instance->Owner()->Get<T>();
    }

    bool IsWon() const
    {
        return MinigameDialog::Instance->MinigameType == MinigameType::Event
                   ? Profile::EventData()->MinigameCompleted
                   : Profile::ActiveEpisode().ClueState == ClueState::Found;
    }

    bool Solve()
    {
        // The limit ends a puzzle that never comes out. Rounds in which Act merely waits count
        // too.
        for (int move = 0; move < 600 && !IsWon() && MinigamePlayer::Act(*this); ++move)
            ;
        return IsWon();
    }

    // The frame hands over to the scene that leads to the lobby.
    bool Leaves(double seconds = 5)
    {
        return WaitUntil([] { return SceneManager::IsOpen("CleanupLoader"); }, seconds);
    }

    int Reported(const std::string& report) const { return int(std::ranges::count(Reports, report)); }

private:
    void OpenScene(const std::string& name)
    {
        SceneManager::Load(name);
        Step();
        ASSERT_TRUE(WaitUntil([] { return MinigameDialog::Instance && !MinigameDialog::Instance->Pause(); }));
    }
};
}
