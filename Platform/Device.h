// The small services of the system around the game.
#pragma once

#include "Engine/Core/Callback.h"
#include "Platform/Service.h"

#include <filesystem>
#include <string>

namespace Lanternfold
{
enum class PermissionAnswer
{
    Denied,
    Granted,
    ShouldAsk
};

class Device : public Service<Device>
{
public:
    // In English: "English", "Russian", "French", "Japanese", "Portuguese", "Korean", "Spanish", "German" ...
    // "Unknown".
    virtual std::string SystemLanguage() const = 0;
    virtual bool IsInternetReachable() const = 0;
    // Where the game may write.
    virtual std::filesystem::path DataFolder() const = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    // The system's own box. `closed` is called for its button and for its dismissal alike.
    virtual void ShowAlert(std::string title, std::string text, std::string button, Action closed) = 0;

    virtual PermissionAnswer CheckPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void OpenApplicationSettings() = 0;

    // Opens http, https and mailto addresses; anything else is refused with a warning.
    bool OpenUrl(const std::string& url);
    // At the end of the frame, with the components' quit step.
    void Quit();

    // "de_DE.UTF-8" and "de" both give "German".
    static std::string LanguageOfLocale(std::string_view locale);

protected:
    virtual void Launch(const std::string& url) = 0;
};
}
