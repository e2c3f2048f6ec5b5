/*
 * Runs the whole application inside the test process on a simulated clock and lets the test act as
 * its player. Launch builds the platform, the settings and then the application; Quit and Kill
 * take them down, and a later Launch goes on in the same folder from the time where the clock
 * stood. Each input event is followed by a frame, so its effect can be seen on return. Controls
 * are found by asking the input system what a point hits, not by their rectangles alone. Points go
 * in and out as window pixels with y pointing down.
 */
#include "Tests/Support/Harness.h"

#include "Engine/Core/Files.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Walk.h"
#include "Engine/Text/Label.h"
#include "Platform/Clock.h"
#include "Platform/Deployment.h"
#include "Platform/Desktop/DesktopPlatform.h"
#include "Platform/Desktop/FileSettingsStore.h"

namespace Lanternfold
{
namespace
{
std::filesystem::path MakeTemporaryFolder()
{
    // mkdtemp overwrites the six X in place, so it needs a writable string, which then holds the
    // path of the new folder.
    std::string name = std::filesystem::temp_directory_path() / "lanternfold-XXXXXX";
    if (!mkdtemp(name.data()))
        throw EngineError("No temporary folder could be made.");
    return name;
}

double ParseStart(const std::string& text)
{
    const auto start = DateTime::Parse(text);
    if (!start)
        throw EngineError("'" + text + "' is not a time like 2026-03-02T10:00:00.");
    return start->ToSeconds();
}

void AdvanceClock(double seconds)
{
    // The cast to a reference throws if the current clock is not the simulated one.
    dynamic_cast<SimulatedClock&>(Clock::Current()).Advance(seconds);
}

// From the interface's world to window pixels.
Placement WindowView()
{
    const float scale = Screen::PixelsPerUnit();
    // The negative scale turns y around, and the world's origin lands in the window's middle. In a
    // 1280 by 720 window with scale 1, the world point (100, 50) becomes (740, 310).
    return {.ToView = Transform::Of(Screen::Size() * 0.5f, 0, {scale, -scale}), .Clip = {{0, 0}, Screen::Size()}};
}

bool TakesTaps(const Object& object)
{
    bool drags = false;
    for (const auto& component : object.Components())
    {
        if (!component->IsRunning())
            continue;
        // The first running PointerListener decides alone, even if a DragListener came before it.
        // Dragging counts only when there is no such listener.
        if (const auto* listener = dynamic_cast<const PointerListener*>(component.get()))
            return listener->AcceptsTaps();
        drags |= dynamic_cast<const DragListener*>(component.get()) != nullptr;
    }
    return drags;
}

void GatherTapTakers(Object& object, std::vector<Node>& found)
{
    // An object that is inactive or takes no input hides its whole subtree.
    if (!object.IsActive() || !object.TakesInput)
        return;
    if (TakesTaps(object))
        found.emplace_back(&object);
    for (const auto& child : object.OwnedChildren())
        GatherTapTakers(*child, found);
}

bool HasDisabledRaycaster(const Object& object)
{
    // The search ends at an object that takes no input: it counts only if it has a Raycaster
    // itself, and nothing below it is looked at.
    if (!object.TakesInput)
        return bool(object.Get<Raycaster>());
    return std::ranges::any_of(object.OwnedChildren(),
                               [](const auto& child) { return child->IsActive() && HasDisabledRaycaster(*child); });
}

bool PathEndsWith(const std::string& path, std::string_view end)
{
    // The slash keeps the match to whole names: "Row1" fits "Rows/Row1" but not "Rows/BigRow1".
    return path == end || path.ends_with("/" + std::string(end));
}
}

// Ownership is settled while the folder's name may still be empty, because the body fills it in
// and the difference would be lost.
Harness::Harness(HarnessOptions options)
    : _Options(std::move(options)), _OwnsFolder(_Options.DataFolder.empty()), _Now(ParseStart(_Options.Now))
{
    if (_OwnsFolder)
        _Options.DataFolder = MakeTemporaryFolder();
    // Listens before the launch, so errors logged during start-up are collected too.
    Log::WrittenEvent.Add(this, &Harness::LogHandler);
    try
    {
        Launch();
    }
    catch (...)
    {
        // A constructor that throws gets no destructor call, so the clean-up is done here.
        Kill();
        RemoveOwnFolder();
        throw;
    }
}

Harness::~Harness()
{
    // Kill may still write the settings file, so the folder goes afterwards.
    Kill();
    RemoveOwnFolder();
}

void Harness::RemoveOwnFolder()
{
    // The error code keeps remove_all from reporting failure by throwing, which a destructor could
    // not pass on.
    if (std::error_code ignored; _OwnsFolder)
        std::filesystem::remove_all(_Options.DataFolder, ignored);
}

void Harness::LogHandler(const LogLine& line)
{
    if (line.Level == LogLevel::Error)
        _Errors.push_back(line.Text);
}

void Harness::Launch()
{
    // Ends a running game first, which also brings _Now up to date for the new clock.
    Kill();
    const auto openUrl = [this](const std::string& url) { _OpenedUrls.push_back(url); };
    _Platform = std::make_unique<DesktopPlatform>(_Options.DataFolder, Simulation{_Now, _Options.Locale, openUrl});
    // Applied at each launch, so a value given to Deploy while the game was stopped takes effect
    // here.
    for (const auto& [name, value] : _Options.Deployment)
        Deployment::Current().Override(name, value);
    if (!_Options.Save.empty())
    {
        // The exchange empties the option, so only the first launch plants this save and later
        // ones find what the game wrote. It must be flushed before the application starts.
        SettingsStore::Current().Set("ProfileData", std::exchange(_Options.Save, ""));
        SettingsStore::Current().Flush();
    }
    _Application = std::make_unique<Application>(_Options.Width, _Options.Height);
    if (_Options.Start)
        _Options.Start();
}

void Harness::Deploy(const std::string& name, std::string value)
{
    if (IsRunning())
        Deployment::Current().Override(name, value);
    _Options.Deployment[name] = std::move(value);
}

void Harness::Quit()
{
    if (_Application)
        _Application->Quit();
    // With the application gone, Kill skips its restoring branch, so what the scenes save on the
    // way out is kept.
    _Application.reset();
    Kill();
}

void Harness::Kill()
{
    // Read before the platform goes, as the clock is reached through it.
    if (_Platform)
        _Now = Clock::Current().Now();
    if (_Application)
    {
        // Scenes may save as they are taken down, which a killed game has no chance to do.
        const std::filesystem::path settings = _Options.DataFolder / "settings";
        // A missing file counts as empty. The text is put back only if the teardown changed it, so
        // the next launch sees the settings as they were at the moment of the kill.
        const std::string atDeath = Files::Read(settings).value_or("");
        _Application.reset();
        if (Files::Read(settings).value_or("") != atDeath)
            Files::WriteAtomically(settings, atDeath);
    }
    _Platform.reset();
}

void Harness::Step(int frames)
{
    for (; frames > 0 && IsRunning(); --frames)
    {
        // The clock moves before the frame, so the game's code already sees the new time.
        AdvanceClock(1.0 / 60);
        _Application->Step(FrameSeconds);
        if (Application::IsQuitRequested())
            Quit();
    }
}

void Harness::Wait(double seconds)
{
    // Half a second is 30 frames; less than half a frame rounds to none.
    Step(RoundToInt(seconds * 60));
}

bool Harness::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is asked before the first frame and again after the last, so one second means
    // up to 60 frames and 61 checks.
    for (int frames = RoundToInt(seconds * 60); !condition(); --frames)
    {
        if (frames <= 0 || !IsRunning())
            return false;
        Step();
    }
    return true;
}

void Harness::Away(double seconds)
{
    // A stopped game has no clock to advance, so the gap is added to the time of the next launch.
    if (!IsRunning())
    {
        _Now += seconds;
        return;
    }
    _Application->Pause();
    // The whole absence passes in one jump without frames, and the game gets a single background
    // tick for it.
    AdvanceClock(seconds);
    Application::BackgroundTickEvent.Raise();
    _Application->Resume();
    Step();
}

void Harness::Press(int id, Vec2 point)
{
    Input::FeedPress(id, FromScreen(point));
    Step();
}

void Harness::Move(int id, Vec2 point)
{
    Input::FeedMove(id, FromScreen(point));
    Step();
}

void Harness::Release(int id)
{
    // The press may have made the game quit, and then there is no input to feed.
    if (IsRunning())
        Input::FeedRelease(id);
    Step();
}

void Harness::Tap(Vec2 point)
{
    Press(Input::MouseId, point);
    Release(Input::MouseId);
}

void Harness::Drag(Vec2 from, Vec2 to, int frames)
{
    Press(Input::MouseId, from);
    // The last move lands exactly on the end: 4 frames give 0.25, 0.5, 0.75 and 1. With 0 frames
    // the press is released where it began.
    for (int frame = 1; frame <= frames && IsRunning(); ++frame)
        Move(Input::MouseId, Lerp(from, to, float(frame) / float(frames)));
    Release(Input::MouseId);
}

void Harness::Wheel(float notches)
{
    Input::FeedWheel(notches);
    Step();
}

void Harness::Back()
{
    Input::FeedBack();
    Step();
}

void Harness::Type(const std::string& text)
{
    Input::FeedText(text);
    Step();
}

bool Harness::Tap(Node control)
{
    const auto point = TapPointOf(control);
    if (point)
        Tap(*point);
    return point.has_value();
}

bool Harness::TapControl(std::string_view pathEnd)
{
    const auto control = FindControl(pathEnd);
    if (control)
        Tap(control->TapPoint);
    return control.has_value();
}

std::vector<ScreenText> Harness::Texts() const
{
    std::vector<ScreenText> texts;
    WalkGraphics(*SceneManager::World(), WindowView(), Object::InterfaceLayer,
                 [&texts](const Graphic& graphic, const Placement& place) {
                     const auto* label = dynamic_cast<const Label*>(&graphic);
                     // Alpha and tint count together: 0.05 times 0.1 is 0.005, which is taken as
                     // invisible. A label partly outside its clip is still listed.
                     if (!label || label->Text().empty() || place.Alpha * label->Tint.A < 0.01f)
                         return;
                     const Rect area = place.ToView.Bounds(label->TextRect());
                     if (!area.Intersection(place.Clip).IsEmpty())
                         texts.push_back({label->Owner()->Path(), label->PlainText(), area, label->IsClipped()});
                 });
    return texts;
}

bool Harness::Shows(std::string_view text) const
{
    // Looks inside one label at a time, so a phrase spread over two labels is not found.
    return std::ranges::any_of(Texts(), [text](const ScreenText& each) { return each.Text.find(text) != text.npos; });
}

std::optional<Vec2> Harness::TapPointOf(Node control) const
{
    if (!control || !control->IsActive())
        return std::nullopt;
    const Rect area = control->WorldRect().Intersection(Rect::Around({0, 0}, Screen::CanvasSize()));
    if (area.Width() < 0 || area.Height() < 0)
        return std::nullopt;
    // The middle is tried first, then points ever nearer the edges, up to 25 in all. A control
    // whose middle is covered by another can still be tapped at its rim.
    static constexpr float Fractions[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    for (const float y : Fractions)
        for (const float x : Fractions)
        {
            const Vec2 point = Screen::FromCanvas(area.At({x, y}));
            if (Input::ControlAt(point) == control)
                return FromScreen(point);
        }
    return std::nullopt;
}

std::vector<ScreenControl> Harness::Controls() const
{
    std::vector<Node> candidates;
    GatherTapTakers(*SceneManager::World(), candidates);
    std::vector<ScreenControl> controls;
    for (const Node& control : candidates)
        if (const auto point = TapPointOf(control))
            controls.push_back({control, control->Path(), WindowView().ToView.Bounds(control->WorldRect()), *point});
    return controls;
}

std::optional<ScreenControl> Harness::FindControl(std::string_view pathEnd) const
{
    std::vector<Node> candidates;
    GatherTapTakers(*SceneManager::World(), candidates);
    // The first match in tree order that can really be tapped wins, so a covered control with the
    // same name is passed over.
    for (const Node& control : candidates)
        if (const std::string path = control->Path(); PathEndsWith(path, pathEnd))
            if (const auto point = TapPointOf(control))
                return ScreenControl{control, path, WindowView().ToView.Bounds(control->WorldRect()), *point};
    return std::nullopt;
}

bool Harness::IsBlocked() const
{
    return HasDisabledRaycaster(*SceneManager::World());
}

bool Harness::Shot(const std::filesystem::path& file)
{
    return Screen::Capture(file);
}

Vec2 Harness::WindowPoint(Vec2 worldPoint)
{
    return FromScreen(Screen::FromCanvas(worldPoint));
}

// Its own inverse, so it also turns window pixels into screen points.
Vec2 Harness::FromScreen(Vec2 screenPoint)
{
    return {screenPoint.x, float(Screen::Height()) - screenPoint.y};
}

std::string Harness::SavedValue(const std::string& key) const
{
    // Opens a store of its own on the folder, so it needs no running game and does not go through
    // the game's store.
    return FileSettingsStore(_Options.DataFolder).Get(key);
}
}
