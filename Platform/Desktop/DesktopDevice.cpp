/*
 * Answers for a Linux desktop through SDL, POSIX calls and helper programs. The constructor makes
 * the data folder and locks a file in it, and the descriptor stays open until the destructor, so
 * the folder is claimed for exactly as long as the object lives. The other methods keep no state.
 * The settings folder is opened through the virtual Launch, so a subclass that replaces Launch
 * redirects that as well.
 */
#include "Platform/Desktop/DesktopDevice.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Scene/Application.h"
#include "Platform/Deployment.h"
#include "Platform/Desktop/Process.h"

#include <SDL.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/file.h>
#include <unistd.h>

namespace Lanternfold
{
namespace
{
// A variable set to nothing counts as unset, so the search goes on past it.
std::string FirstSet(std::initializer_list<const char*> variables)
{
    for (const char* variable : variables)
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "";
}
}

DesktopDevice::DesktopDevice(std::filesystem::path dataFolder) : _DataFolder(std::move(dataFolder))
{
    std::error_code failure;
    std::filesystem::create_directories(_DataFolder, failure);
    // Each test relies on the one before: the folder must exist, then be writable, then take the
    // lock file. create_directories reports through failure, the POSIX calls through errno, hence
    // the two sources of the message. O_CLOEXEC keeps started programs from inheriting the
    // descriptor, which would hold the lock after the game has quit.
    if (failure || access(_DataFolder.c_str(), W_OK) != 0 ||
        (_Lock = open((_DataFolder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) < 0)
        throw EngineError(Format("The data folder {0} cannot be written ({1}).", _DataFolder.string(),
                                 failure ? failure.message() : std::strerror(errno)));
    // LOCK_NB fails at once instead of waiting for the other game. The system drops the lock with
    // its process, so a lock file left by a crash blocks nobody.
    if (flock(_Lock, LOCK_EX | LOCK_NB) != 0)
    {
        // The destructor does not run for a constructor that throws.
        close(_Lock);
        throw EngineError(Format("Another game is running on the data folder {0}.", _DataFolder.string()));
    }
}

DesktopDevice::~DesktopDevice()
{
    close(_Lock);
}

std::filesystem::path DesktopDevice::DefaultDataFolder()
{
    const std::filesystem::path base = FirstSet({"XDG_DATA_HOME"});
    // An unset or relative XDG_DATA_HOME is passed over.
    return (base.is_absolute() ? base : std::filesystem::path(FirstSet({"HOME"})) / ".local/share") / "lanternfold";
}

std::string DesktopDevice::SystemLanguage() const
{
    const std::string locale = FirstSet({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
    return LanguageOfLocale(locale.empty() ? "C" : locale);
}

// Any interface that is up counts, the loopback too: the web services may well be on this machine.
bool DesktopDevice::IsInternetReachable() const
{
    ifaddrs* first = nullptr;
    if (Deployment::Current().IsOn("Offline") || getifaddrs(&first) != 0)
        return false;
    bool up = false;
    for (const ifaddrs* each = first; each; each = each->ifa_next)
        up |= (each->ifa_flags & IFF_UP) != 0;
    freeifaddrs(first);
    return up;
}

std::string DesktopDevice::Clipboard() const
{
    // The text is copied into the result before the buffer goes back through SDL_free.
    return std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get();
}

void DesktopDevice::SetClipboard(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

void DesktopDevice::ShowAlert(std::string title, std::string text, std::string button, Action closed)
{
    const SDL_MessageBoxButtonData only{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, button.c_str()};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, title.c_str(), text.c_str(), 1, &only, nullptr};
    if (int chosen = 0; SDL_ShowMessageBox(&box, &chosen) != 0)
        Log::Warning("{0}: {1}", title, text);
    // Posted even when the box could not be shown, so whoever waits for the alert to close still
    // goes on.
    Application::Post(std::move(closed));
}

PermissionAnswer DesktopDevice::CheckPermission(const std::string&) const
{
    return access(Resources::Root().c_str(), R_OK | X_OK) == 0 ? PermissionAnswer::Granted : PermissionAnswer::Denied;
}

void DesktopDevice::RequestPermission(const std::string& permission)
{
    Log::Info("A desktop grants {0} through the rights on {1}", permission, Resources::Root().string());
}

void DesktopDevice::OpenApplicationSettings()
{
    Launch(std::filesystem::absolute(_DataFolder));
}

void DesktopDevice::Launch(const std::string& url)
{
    if (!StartProgram({"xdg-open", url}))
        Log::Warning("There is no xdg-open to open {0}", url);
}
}
