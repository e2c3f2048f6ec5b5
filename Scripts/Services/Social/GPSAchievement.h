// How one of the game's achievements appears on the games service.
#pragma once

#include <optional>
#include <string>

namespace Lanternfold
{
enum class AchievementType;

struct GPSAchievement
{
    std::string Id;
    // It counts steps; otherwise it is only unlocked.
    bool Incremental = true;
    bool Secret = false;
    // How much of the game's own progress makes one step.
    int Increment = 1;

    // None for a value that is no achievement.
    static std::optional<GPSAchievement> Convert(AchievementType type);
};
}
