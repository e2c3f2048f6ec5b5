// A Linux desktop as the device. It holds the data folder locked, so that a second game cannot write over the first.
#pragma once

#include "Platform/Device.h"

namespace Lanternfold
{
class DesktopDevice : public Device
{
public:
    // Makes the folder. Throws an EngineError, with one sentence for the player, when it cannot be written or is in
    // use.
    explicit DesktopDevice(std::filesystem::path dataFolder);
    DesktopDevice(const DesktopDevice&) = delete;
    ~DesktopDevice() override;

    // $XDG_DATA_HOME/lanternfold
    static std::filesystem::path DefaultDataFolder();

    std::string SystemLanguage() const override;
    bool IsInternetReachable() const override;
    std::filesystem::path DataFolder() const override { return _DataFolder; }
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void ShowAlert(std::string title, std::string text, std::string button, Action closed) override;

    // A desktop program may read whatever its user may, and has nobody to ask.
    PermissionAnswer CheckPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;
    void OpenApplicationSettings() override;

protected:
    void Launch(const std::string& url) override;

private:
    std::filesystem::path _DataFolder;
    int _Lock = -1;
};
}
