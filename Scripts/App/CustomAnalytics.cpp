/*
 * Turns each report into a name and a flat list and raises it on LogEvent for whoever listens. The
 * shorter overloads only build the list; the last one alone decides whether the event goes out, so
 * a new overload should end there too.
 */
#include "Scripts/App/CustomAnalytics.h"

#include "Engine/Core/RunReset.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
namespace
{
// Static listeners would otherwise stay registered past a run reset.
const RunReset ForgetSinks([] { CustomAnalytics::LogEvent.Clear(); });
}

void CustomAnalytics::Log(std::string_view eventName)
{
    Log(eventName, std::vector<std::string>());
}

void CustomAnalytics::Log(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue,
                          std::string_view paramName2, std::string_view paramValue2)
{
    std::vector<std::string> arguments{std::string(parameterName), std::string(parameterValue)};
    // The name decides: a second value without a name is dropped, while a name with an empty value
    // is sent as a pair.
    if (!paramName2.empty())
        arguments.insert(arguments.end(), {std::string(paramName2), std::string(paramValue2)});
    Log(eventName, arguments);
}

void CustomAnalytics::Log(std::string_view eventName, const std::vector<std::string>& arguments)
{
    // Without a profile there is no balance to judge, so nothing is raised.
    if (Profile::Exists() && !IsCheat())
        LogEvent.Raise(std::string(eventName), arguments);
}

bool CustomAnalytics::IsCheat()
{
    // Exists comes first because IsCheat is public and can be called before a profile is there.
    return Profile::Exists() && (Profile::Diamonds() >= CheatGems || Profile::Coins() >= CheatCoins);
}
}
