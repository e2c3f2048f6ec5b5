/*
 * Plays the real game in a harness and reports its start time, slowest scene change, frame times
 * and memory. MeasureGame owns the one Session: it draws up to the first story dialog, lets
 * MeasureScreens visit the screens to sample, then makes repeated trips between lobby and play.
 * Frames drawn by the session pass through DrawFrame; DrawUntil adds them up as waiting time and
 * MeasureScreen keeps them as samples. The phases build on each other's progress in the game, so
 * their order matters.
 */
#include "Measures.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Sdl/Display.h"
#include "Scenes/Game.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Story/Conversation/MessageDialog.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/Story/Screens/VideoDialog.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Tests/Support/Players/AutoPlayer.h"
#include "Tests/Support/Players/SearchPlayer.h"
#include "Tests/Support/Progress.h"

#include <unistd.h>

namespace Lanternfold
{
namespace
{
constexpr double FrameMilliseconds = 1000.0 / 60;

// A line of /proc/self/status, such as the resident memory or its peak.
double Megabytes(std::string_view field)
{
    // The + 1 skips the colon after the field's name. The kernel gives the amount in kB, so 204800
    // becomes 200 megabytes. An unreadable file counts as empty and leads to the error below.
    for (const std::string& line : Split(Files::Read("/proc/self/status").value_or(""), '\n'))
        if (line.starts_with(field))
            return ParseNumber<double>(ReplaceAll(line.substr(field.size() + 1), "kB", "")).value() / 1024;
    throw EngineError("The system does not tell how much memory is used.");
}

// Loading the libraries is part of it.
double MillisecondsSinceProcessStart()
{
    // The start time is field 22 of the line. Splitting behind the bracketed program name puts
    // field 3 at index 0, hence 22 - 3 = 19.
    constexpr int StartTimeField = 19;
    const std::string stat = Files::Read("/proc/self/stat").value();
    // The program name may itself contain spaces and brackets, so its end is searched from the
    // right.
    const double ticks = ParseNumber<double>(Split(stat.substr(stat.rfind(')') + 2), ' ').at(StartTimeField)).value();
    timespec now{};
    // The kernel counts the start time in ticks since boot, so the present must come from the
    // clock that also counts from boot. At 100 ticks a second, 250 ticks are 2,500 ms.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6 - ticks * 1e3 / double(sysconf(_SC_CLK_TCK));
}

template <class Window>
bool IsUp()
{
    return Window::Instance && Window::Instance->IsVisible();
}

// The real game, drawn frame by frame.
class Session
{
public:
    Harness Game{{.Width = BenchWidth, .Height = BenchHeight, .Start = StartGame}};
    std::vector<double> Updates;
    std::vector<double> Frames;
    double SlowestChange = 0;

    explicit Session(Display& display) : _Display(display) {}

    // What a player would wait: no frame is over in less than a sixtieth of a second.
    double DrawUntil(const std::function<bool()>& done)
    {
        double total = 0;
        for (int frame = 0; !done(); ++frame)
        {
            // At sixty frames a second, 3,600 frames are a minute; a condition that never comes
            // true ends here instead of hanging the benchmark.
            if (frame > 3600)
                throw EngineError("The game did not get to where the benchmark expects it.");
            // A frame drawn in 5 ms counts as 16.7 ms, one that took 40 ms counts as 40.
            total += std::max(DrawFrame().second, FrameMilliseconds);
        }
        return total;
    }

    void Change(const char* scene, const std::function<void()>& request)
    {
        // This handle turns false once the old scene's root is destroyed. The wait thus lasts
        // until the old scene is gone and the new one is open, even if both have the same name.
        const Node before = SceneManager::ActiveRoot();
        request();
        SlowestChange = std::max(SlowestChange, DrawUntil([&] { return !before && SceneManager::IsOpen(scene); }));
    }

    void OpenPlay(const LocationData& location)
    {
        // LoadHog is not told which location to open, so the selection must come first.
        Profile::SelectLocation(location.EpisodeID, location.LocationID, false, 0);
        Change(SceneName::Hog, [] { GameAPI::Instance->LoadHog(false, PlayLocationType::Lobby); });
    }

    void OpenLobby()
    {
        Change(SceneName::Lobby, [] { CleanupLoader::LoadLobby(false, false); });
    }

    // Once it has come up and its pictures are loaded.
    void MeasureScreen()
    {
        // The first 90 frames are drawn but not recorded; the 400 after them are.
        for (int frame = -90; frame < 400; ++frame)
            if (const auto [update, whole] = DrawFrame(); frame >= 0)
            {
                Updates.push_back(update);
                Frames.push_back(whole);
            }
    }

private:
    // Returns the time for logic and gathering first, then that time plus the time for showing the
    // frame.
    std::pair<double, double> DrawFrame()
    {
        const double update = MillisecondsOf([this] {
            Game.Step();
            _Display.Gather();
        });
        return {update, update + MillisecondsOf([this] { _Display.Show(); })};
    }

    Display& _Display;
};

void MeasureScreens(Session& session)
{
    Harness& game = session.Game;
    // The player drives the harness directly and not through the session, so the frames it needs
    // enter no figure.
    AutoPlayer(game).PlayUntil(IsUp<MessageDialog>);
    session.MeasureScreen();

    Progress::SkipTutorial();
    Progress::CloseEpisodes(11);
    Progress::EnterLobby(game);
    session.MeasureScreen();

    TopDialog::Instance->ShowPanel(TopDialog::PanelType::Shop);
    session.MeasureScreen();

    session.Change(SceneName::DailyReward,
                   [] { CleanupLoader::LoadScene(SceneName::DailyReward, false, false, false); });
    session.MeasureScreen();
    session.OpenLobby();

    session.OpenPlay(Profile::GetEpisode(1).Locations.front());
    AutoPlayer(game).PlayUntil([] { return !SearchPlayer::Targets().empty(); });
    session.MeasureScreen();
    session.OpenLobby();

    // These scenes count only towards the slowest change; none of their frames are sampled.
    for (const char* scene : {SceneName::Journal, SceneName::Collection, SceneName::MostWanted, SceneName::Jack})
    {
        session.Change(scene, [scene] { SceneManager::Load(scene); });
        session.OpenLobby();
    }
}

void Travel(Session& session, int trips)
{
    for (int trip = 0; trip < trips; ++trip)
    {
        // Trips go round episodes 1 to 10: trip 13 opens episode 1 + 3 = 4, and 20 trips visit
        // each episode twice.
        session.OpenPlay(Profile::GetEpisode(1 + trip % 10).Locations.front());
        session.OpenLobby();
    }
}
}

void MeasureGame(Display& display, Report& report)
{
    Session session(display);
    // Taken after the session is built, so that its set-up is included; DrawUntil then adds the
    // frames up to the dialog.
    const double beforeFrames = MillisecondsSinceProcessStart();
    report.push_back(
        {"start_ms", beforeFrames + session.DrawUntil(IsUp<VideoDialog>), "process start to the first story frame"});

    MeasureScreens(session);
    Travel(session, 20);
    report.push_back({"scene_change_ms", session.SlowestChange, "the slowest scene change, fades apart"});
    // Five screens of 400 frames give 2,000 samples. The index 0.99 * 1999 is cut to 1979, which
    // leaves 20 samples above it in the sorted list.
    report.push_back({"update_ms_p99", Percentile(session.Updates, 0.99), "a frame's logic, layout and batching"});
    report.push_back({"frame_ms_p99", Percentile(session.Frames, 0.99), "a whole frame"});

    // The earlier trips have already opened the ten episodes used below, so what a first visit
    // loads is not mistaken for growth.
    const double before = Megabytes("VmRSS");
    Travel(session, 100);
    report.push_back({"rss_mb", Megabytes("VmHWM"), "peak memory"});
    report.push_back(
        {"rss_growth_mb", Megabytes("VmRSS") - before, "growth over 100 more trips between lobby and play"});
}
}
