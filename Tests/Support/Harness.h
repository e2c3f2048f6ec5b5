// The game with simulated time, no display and no sound card. The driver steers one from standard input, and the tests
// steer one from C++. Input takes the same path as a real window's. Positions are window pixels from the top left.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"

#include <filesystem>
#include <map>

namespace Lanternfold
{
class Application;
class DesktopPlatform;

struct HarnessOptions
{
    // Empty: a temporary folder, removed afterwards.
    std::filesystem::path DataFolder;
    int Width = 1280;
    int Height = 720;
    std::string Now = "2026-03-02T10:00:00";
    std::string Locale = "en";
    // An XML profile that is put into the settings store first.
    std::string Save;
    // Overrides of deployment settings.
    std::map<std::string, std::string> Deployment;
    // Runs at every start, after the platform is installed. It loads the first scene; the game's is StartGame.
    std::function<void()> Start;
};

struct ScreenText
{
    std::string Path;
    std::string Text;
    Rect Area;
    bool Clipped = false;
};

struct ScreenControl
{
    Node Control;
    std::string Path;
    Rect Area;
    // A point at which a tap reaches it.
    Vec2 TapPoint;
};

class Harness : public Referable
{
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    explicit Harness(HarnessOptions options = {});
    ~Harness();

    void Step(int frames = 1);
    void Wait(double seconds);
    // False when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    // Goes to the background, lets the time pass and comes back.
    void Away(double seconds);
    // A normal quit, or a kill that saves nothing. Either way Launch starts the game again on the same data.
    void Quit();
    void Kill();
    void Launch();
    bool IsRunning() const { return _Application != nullptr; }

    // Each of these runs the frames that it needs to be felt.
    void Press(int id, Vec2 point);
    void Move(int id, Vec2 point);
    void Release(int id);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames = 8);
    void Wheel(float notches);
    void Back();
    void Type(const std::string& text);
    // Taps the object, or the control whose path ends like this ("Settings/Close"), if a tap can reach it now.
    bool Tap(Node control);
    bool TapControl(std::string_view pathEnd);

    // What a player sees and can reach now.
    std::vector<ScreenText> Texts() const;
    bool Shows(std::string_view text) const;
    std::vector<ScreenControl> Controls() const;
    std::optional<ScreenControl> FindControl(std::string_view pathEnd) const;
    std::optional<Vec2> TapPointOf(Node control) const;
    // A canvas has its hit test switched off.
    bool IsBlocked() const;
    bool Shot(const std::filesystem::path& file);

    // To window pixels from the interface's world, and from the engine's screen points.
    static Vec2 WindowPoint(Vec2 worldPoint);
    static Vec2 FromScreen(Vec2 screenPoint);

    // The error lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_Errors, {}); }
    // What the settings store holds on disk.
    std::string SavedValue(const std::string& key) const;
    const std::filesystem::path& DataFolder() const { return _Options.DataFolder; }
    // Deployment settings for this and later launches.
    void Deploy(const std::string& name, std::string value);
    const std::vector<std::string>& OpenedUrls() const { return _OpenedUrls; }

private:
    void RemoveOwnFolder();
    void LogHandler(const LogLine& line);

    HarnessOptions _Options;
    bool _OwnsFolder;
    double _Now;
    std::unique_ptr<DesktopPlatform> _Platform;
    std::unique_ptr<Application> _Application;
    std::vector<std::string> _Errors;
    std::vector<std::string> _OpenedUrls;
};
}
