#include "Platform/Desktop/DesktopPlatform.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Scene/Application.h"
#include "Platform/Desktop/CurlHttpClient.h"
#include "Platform/Desktop/DesktopDevice.h"
#include "Platform/Desktop/DesktopNotifications.h"
#include "Platform/Desktop/FileDeployment.h"
#include "Platform/Desktop/FileRemoteSettings.h"
#include "Platform/Desktop/FileSettingsStore.h"
#include "Platform/Desktop/StandIns/StandIns.h"
#include "Platform/Desktop/SystemClock.h"

namespace Lanternfold
{
namespace
{
constexpr double SimulatedPatience = 3;

// The base class still makes and locks the data folder. The clipboard is a plain string here, an
// alert is a log line whose closing is posted straight away, and links go to the simulation's
// function.
class SimulatedDevice : public DesktopDevice
{
public:
    SimulatedDevice(const std::filesystem::path& dataFolder, Simulation simulation)
        : DesktopDevice(dataFolder), _Simulation(std::move(simulation))
    {
    }

    std::string SystemLanguage() const override { return LanguageOfLocale(_Simulation.Locale); }
    std::string Clipboard() const override { return _Clipboard; }
    void SetClipboard(const std::string& text) override { _Clipboard = text; }

    void ShowAlert(std::string title, std::string text, std::string, Action closed) override
    {
        Log::Info("Alert: {0}: {1}", title, text);
        Application::Post(std::move(closed));
    }

protected:
    void Launch(const std::string& url) override { _Simulation.OpenUrl(url); }

private:
    Simulation _Simulation;
    std::string _Clipboard;
};

// The order counts: the device makes and locks the folder that the others use, and SystemClock is
// given the current settings store, which must be installed by then.
void InstallBase(const std::filesystem::path& dataFolder, const std::optional<Simulation>& simulation)
{
    if (simulation)
        Device::Install<SimulatedDevice>(dataFolder, *simulation);
    else
        Device::Install<DesktopDevice>(dataFolder);
    Deployment::Install<FileDeployment>(dataFolder);
    SettingsStore::Install<FileSettingsStore>(dataFolder);
    RemoteSettings::Install<FileRemoteSettings>(dataFolder);
    LocalNotifications::Install<DesktopNotifications>(
        dataFolder, simulation ? DesktopNotifications::Display() : DesktopNotifications::ShowWithNotifySend);
    if (simulation)
        Clock::Install<SimulatedClock>(simulation->Now);
    else
        Clock::Install<SystemClock>(SettingsStore::Current());
    HttpClient::Install<CurlHttpClient>(simulation ? SimulatedPatience : 0);
}
}

DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataFolder, const std::optional<Simulation>& simulation)
{
    Resources::SetRoot(FindContent());
    Files::SyncWrites = !simulation;
    try
    {
        InstallBase(dataFolder, simulation);
        InstallStandIns();
    }
    catch (...)
    {
        // The destructor does not run when the constructor throws, so the services installed up to
        // the failure are taken out here.
        UninstallServices();
        throw;
    }
}

DesktopPlatform::~DesktopPlatform()
{
    UninstallServices();
}

std::filesystem::path DesktopPlatform::FindContent()
{
    // This link names the running program, so the search does not depend on the working directory.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    // For /opt/game/bin/app the folders tried are /opt/game/bin, /opt/game, /opt and /. The root
    // has no relative path, which ends the loop.
    for (std::filesystem::path folder = program; folder.has_relative_path();)
    {
        folder = folder.parent_path();
        // Asking for Config inside it passes over an unrelated folder that happens to be called
        // Content.
        if (std::filesystem::is_directory(folder / "Content/Config"))
            return folder / "Content";
    }
    throw EngineError("There is no Content folder beside " + program.string() + " or above it.");
}
}
