// Local notifications on a desktop. The schedule is listed in a file of the data folder. A desktop has nobody to show
// them for a program that has quit, so they appear only while the game sits minimized.
#pragma once

#include "Engine/Core/Callback.h"
#include "Platform/LocalNotifications.h"

#include <filesystem>
#include <vector>

namespace Lanternfold
{
class DesktopNotifications : public LocalNotifications, public Referable
{
public:
    static constexpr const char* FileName = "notifications.json";

    using Display = Callback<const LocalNotification&>;

    DesktopNotifications(const std::filesystem::path& dataFolder, Display display);

    void Schedule(double delaySeconds, LocalNotification notification) override;
    void CancelAll() override;

    // The display of a real desktop. Does nothing where there is no notify-send.
    static void ShowWithNotifySend(const LocalNotification& notification);

private:
    struct Entry
    {
        double Due = 0; // by Clock::Now
        LocalNotification Notification;
    };

    void ShowDue();
    void WriteSchedule() const;

    std::filesystem::path _File;
    Display _Display;
    std::vector<Entry> _Schedule;
};
}
