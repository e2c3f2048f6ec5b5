/*
 * Turns each analytics call into one line of JSON at the end of a shared file. The sinks differ in
 * the name they pass and in how they shape their arguments, and all of them write through Append.
 * Append takes the time from the current clock and the folder from the current device, so both
 * must be installed before the first report.
 */
#include "Platform/Desktop/StandIns/AnalyticsFile.h"

#include "Engine/Core/Files.h"
#include "Engine/Serialization/Serializer.h"
#include "Platform/Clock.h"
#include "Platform/Device.h"

#include <fstream>

namespace Lanternfold
{
namespace AnalyticsFile
{
namespace
{
struct Line
{
    std::string time;
    std::string sink;
    std::string event;
    std::optional<double> valueToSum;
    Document values{DocumentKind::Record};
};
// The described members are what ToJson writes, so a field left out here would be missing from the
// file.
BOOST_DESCRIBE_STRUCT(Line, (), (time, sink, event, valueToSum, values))

void DropOlderHalf(const std::filesystem::path& file)
{
    const std::string text = Files::Read(file).value_or("");
    // The search for a line break starts MaxBytes / 2 before the end, so the kept part begins with
    // a whole line. For a text of 1,048,000 bytes it starts at 523,712. The min keeps the
    // subtraction from going below zero for a short text.
    const std::size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), MaxBytes / 2));
    // Opening the stream empties the file, so the text must have been read by now. With no line
    // break in the newer half, nothing is kept.
    std::ofstream(file, std::ios::binary) << (lineEnd == text.npos ? "" : text.substr(lineEnd + 1));
}

class GameSink : public GameAnalytics
{
    void CustomEvent(const std::string& name, const AnalyticsValues& values) override { Append("game", name, values); }
    void GameStart(const AnalyticsValues& values) override { Append("game", "game_start", values); }
    void Transaction(const std::string& productID, double price, const std::string& currency) override
    {
        Append("game", "transaction", {{"product", productID}, {"price", price}, {"currency", currency}});
    }
    void InAppPurchase(const std::string& context, double price, const std::string& productID,
                       const AnalyticsValues& values) override
    {
        AnalyticsValues all = {{"context", context}, {"price", price}, {"product", productID}};
        // The caller's values follow the fixed ones, with no check for repeated names.
        all.insert(all.end(), values.begin(), values.end());
        Append("game", "in_app_purchase", all);
    }
};

class MobileSink : public MobileAnalytics
{
    void ReportEvent(const std::string& name, const AnalyticsValues& values) override
    {
        Append("mobile", name, values);
    }
    void ReportUserProfile(const AnalyticsValues& attributes) override { Append("mobile", "user_profile", attributes); }
    // Every line is written at once, so there is no buffer to send.
    void Flush() override {}
};

class AttributionSink : public Attribution
{
    void Start(const std::string&, const std::string& applicationID) override
    {
        // Only the application's ID is recorded; the first argument is dropped.
        Append("attribution", "start", {{"application", applicationID}});
    }
    void SendEvent(const std::string& name, const AnalyticsValues& values) override
    {
        Append("attribution", name, values);
    }
};
}

// Reports are not worth troubling the player for: one that cannot be written is lost.
void Append(std::string_view sink, std::string_view event, const AnalyticsValues& values,
            std::optional<double> valueToSum)
{
    Line line{Clock::Current().LocalTime().ToText(), std::string(sink), std::string(event), valueToSum};
    for (const auto& named : values)
        line.values.Children.push_back(
            std::visit([&](const auto& value) { return Serialization::Write(value, named.first); }, named.second));
    const std::string text = ToJson(line) + "\n";

    const std::filesystem::path file = Device::Current().DataFolder() / FileName;
    std::error_code missing;
    // The new line counts towards the limit before it is written. A file that does not exist yet
    // sets the error code and skips the check, and the append below creates it.
    if (const auto size = std::filesystem::file_size(file, missing); !missing && size + text.size() > MaxBytes)
        DropOlderHalf(file);
    std::ofstream(file, std::ios::app | std::ios::binary) << text;
}

void InstallSinks()
{
    GameAnalytics::Install<GameSink>();
    MobileAnalytics::Install<MobileSink>();
    Attribution::Install<AttributionSink>();
}
}
}
