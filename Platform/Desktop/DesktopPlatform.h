// Installs the desktop form of every service for as long as it lives. Make it before the Application, and let it
// outlive that.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace Lanternfold
{
// A run of the driver or of a test: time moves when told to, and nothing reaches the desktop.
struct Simulation
{
    double Now = 0;
    std::string Locale;
    std::function<void(const std::string& url)> OpenUrl;
};

class DesktopPlatform
{
public:
    // Throws an EngineError with one sentence for the player.
    explicit DesktopPlatform(const std::filesystem::path& dataFolder, const std::optional<Simulation>& simulation = {});
    DesktopPlatform(const DesktopPlatform&) = delete;
    ~DesktopPlatform();

    // The nearest Content folder above the program.
    static std::filesystem::path FindContent();
};
}
