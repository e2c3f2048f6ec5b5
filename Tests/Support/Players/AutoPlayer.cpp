/*
 * Plays by repeating one round until a condition holds: close a system sheet, or else make one
 * move with the player that fits the moment, or else let a few frames pass. After each round a
 * snapshot of progress is compared with the last one, and a run that stays unchanged for too long
 * ends with a description of where it stands. Both entry points wait for the profile first, since
 * the conditions and the snapshot read it.
 */
#include "Tests/Support/Players/AutoPlayer.h"

#include "Scripts/App/GameOptions.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Tests/Support/Players/LobbyPlayer.h"
#include "Tests/Support/Players/MinigamePlayer.h"
#include "Tests/Support/Players/SearchPlayer.h"
#include "Tests/Support/Players/TutorialPlayer.h"

#include <numeric>

namespace Lanternfold
{
namespace
{
// In seconds of play; time spent away does not count.
constexpr double Patience = 900;
constexpr int FramesBetweenMoves = 6;

// Changes whenever the player has come nearer to the end.
auto Milestone()
{
    const ProfileData& data = Profile::Data();
    const auto& items = data.CityQuestData.InventoryAmount;
    return std::tuple(data.ActiveEpisodeIndex, Profile::ActiveEpisode().Record, data.Tutorial, data.Badges,
                      data.JackData.ResearchedClues, std::accumulate(items.begin(), items.end(), 0));
}

// The store's, the ads' and the other system sheets lie over the game, and take input while the game does not.
bool DismissSheet(Harness& game)
{
    const auto isSheet = [](const Node& object) { return object->IsActive() && object->Name.ends_with("Sheet"); };
    if (std::ranges::none_of(SceneManager::PersistentRoot()->Children(), isSheet))
        return false;
    game.Back();
    game.Wait(0.5);
    return true;
}

std::string Whereabouts(const Harness& game)
{
    std::vector<std::string> controls;
    for (const ScreenControl& control : game.Controls())
        controls.push_back(control.Path);
    return Format("stuck in episode {0} at record {1}, tutorial step {2}, in {3}; {4}",
                  Profile::Data().ActiveEpisodeIndex, Profile::ActiveEpisode().Record, Profile::Data().Tutorial,
                  Join(SceneManager::OpenScenes(), " + "),
                  game.IsBlocked() ? "input is blocked" : "within reach: " + Join(controls, ", "));
}
}

std::optional<std::string> AutoPlayer::PlayTo(int episode, int record)
{
    if (!_Game.WaitUntil(Profile::Exists))
        return "the game did not start";
    // Such an episode can never become active, so it is refused here instead of running out of
    // patience.
    if (episode >= Profile::EpisodeCount())
        return Format("there is no episode {0}", episode);
    return PlayUntil([episode, record] {
        // A later episode counts whatever its record, and so does a completed one whose record is
        // below the wanted one.
        const int active = Profile::Data().ActiveEpisodeIndex;
        const EpisodeData& story = Profile::ActiveEpisode();
        return active > episode || (active == episode && (story.Record >= record || story.Completed()));
    });
}

std::optional<std::string> AutoPlayer::PlayUntil(const std::function<bool()>& done)
{
    if (!_Game.WaitUntil(Profile::Exists))
        return "the game did not start";
    auto reached = Milestone();
    double since = Time::Now();
    while (!done())
    {
        CountMapPlays();
        // A closed sheet uses up the round. The wait is 6 frames, a tenth of a second, and ends
        // early when the condition comes true.
        if (!DismissSheet(_Game) && (_Game.IsBlocked() || !Act()))
            _Game.WaitUntil(done, FramesBetweenMoves * Harness::FrameSeconds);
        if (!_Game.IsRunning())
            return "the game has quit";
        // The new snapshot is stored either way, and any difference restarts the clock, even a
        // count that went down.
        if (const auto now = Milestone(); std::exchange(reached, now) != now)
            since = Time::Now();
        else if (Time::Now() - since > Patience)
            return Whereabouts(_Game);
    }
    return std::nullopt;
}

bool AutoPlayer::Act()
{
    MovingEvent.Raise();
    // A leading tutorial has the turn to itself: when it finds no move, the other players are not
    // asked.
    if (TutorialPlayer::IsLeading())
        return TutorialPlayer::Act(_Game);
    return SearchPlayer::Act(_Game) || MinigamePlayer::Act(_Game) || LobbyPlayer::Act(_Game);
}

void AutoPlayer::CountMapPlays()
{
    if (const int episode = Profile::Data().ActiveEpisodeIndex; std::exchange(_Episode, episode) != episode)
        _MapPlays = 0;
    const bool searching = SceneManager::IsOpen(SceneName::Hog);
    // The exchange comes first so that the flag is kept up to date in every round. A search counts
    // once, when it opens, however many rounds it lasts.
    if (!std::exchange(_Searching, searching) && searching &&
        GameOptions::PlayLocationType != PlayLocationType::Scenario)
        _LongestGate = std::max(_LongestGate, ++_MapPlays);
}
}
