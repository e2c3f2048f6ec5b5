/*
 * Holds notifications with the moments they fall due and hands each to the display at the first
 * background tick after that. Delays become absolute times by the same clock that ShowDue reads.
 * The file is rewritten when the list changes, but nothing here reads it back, so a new run starts
 * with an empty schedule.
 */
#include "Platform/Desktop/DesktopNotifications.h"

#include "Engine/Core/Files.h"
#include "Engine/Scene/Application.h"
#include "Engine/Serialization/Serializer.h"
#include "Platform/Clock.h"
#include "Platform/Desktop/Process.h"

namespace Lanternfold
{
namespace
{
struct ListedNotification
{
    double Due = 0;
    std::string Title;
    std::string Message;
    Color IconColor;
};
BOOST_DESCRIBE_STRUCT(ListedNotification, (), (Due, Title, Message, IconColor))
}

DesktopNotifications::DesktopNotifications(const std::filesystem::path& dataFolder, Display display)
    : _File(dataFolder / FileName), _Display(std::move(display))
{
    Application::BackgroundTickEvent.Add(this, &DesktopNotifications::ShowDue);
}

void DesktopNotifications::Schedule(double delaySeconds, LocalNotification notification)
{
    _Schedule.push_back({Clock::Current().Now() + delaySeconds, std::move(notification)});
    WriteSchedule();
}

void DesktopNotifications::CancelAll()
{
    _Schedule.clear();
    WriteSchedule();
}

void DesktopNotifications::ShowDue()
{
    // The time is read once for both passes. With a second reading, an entry could fall due in
    // between and be erased without having been shown.
    const auto isDue = [now = Clock::Current().Now()](const Entry& entry) { return entry.Due <= now; };
    for (const Entry& entry : _Schedule)
        if (isDue(entry))
            _Display(entry.Notification);
    if (std::erase_if(_Schedule, isDue) > 0)
        WriteSchedule();
}

void DesktopNotifications::ShowWithNotifySend(const LocalNotification& notification)
{
    // The "--" ends the options, so a title that begins with a dash is still taken as text.
    StartProgram({"notify-send", "--app-name=Lanternfold", "--", notification.Title, notification.Message});
}

void DesktopNotifications::WriteSchedule() const
{
    std::vector<ListedNotification> listed;
    for (const auto& [due, notification] : _Schedule)
        listed.push_back({due, notification.Title, notification.Message, notification.IconColor});
    try
    {
        Files::WriteAtomically(_File, ToJson(listed, {.Indented = true}));
    }
    catch (const EngineError& failure)
    {
        // The schedule in memory is untouched by a failed write, so notifications still appear.
        Log::Warning(failure.what());
    }
}
}
