// The whole game with the automatic player at it.
#pragma once

#include "Tests/Support/Players/AutoPlayer.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
class GameRun : public ShellRun
{
public:
    AutoPlayer Player{*this};

    using ShellRun::ShellRun;

    // Reads the profile, so one has to exist. The pair orders by episode, then by record, which
    // lets callers compare progress directly.
    static std::pair<int, int> Place() { return {Profile::Data().ActiveEpisodeIndex, Profile::ActiveEpisode().Record}; }

    testing::AssertionResult PlaysUntil(const std::function<bool()>& done) { return Unless(Player.PlayUntil(done)); }
    testing::AssertionResult PlaysTo(int episode, int record) { return Unless(Player.PlayTo(episode, record)); }

    // The story moves on by a few records from wherever it is, or has reached its end.
    testing::AssertionResult PlaysOn(int records)
    {
        if (!WaitUntil(Profile::Exists))
            return testing::AssertionFailure() << "the game did not start";
        const auto [episode, record] = Place();
        // A completed episode with a successor is left behind: PlaysOn(3) at the end of episode 2
        // aims for record 3 of episode 3, but from record 10 of an open episode for record 13.
        const bool closed = Profile::ActiveEpisode().Completed() && Profile::GetNextEpisode();
        return closed ? PlaysTo(episode + 1, records) : PlaysTo(episode, record + records);
    }

    void BeginEpisode(int episode)
    {
        Progress::SkipTutorial();
        Progress::BeginEpisode(episode);
        Progress::EnterLobby(*this);
    }

private:
    // The player returns the reason why it got stuck, or nothing on success; the reason becomes
    // the failure message.
    static testing::AssertionResult Unless(const std::optional<std::string>& stuck)
    {
        return stuck ? testing::AssertionFailure() << *stuck : testing::AssertionSuccess();
    }
};
}
