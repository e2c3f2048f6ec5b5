/*
 * Sends each line to standard error, then to the kept list, then to the listeners, who therefore
 * already find it in Recent.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/RunReset.h"

#include <cstdio>
#include <set>

namespace Lanternfold
{
namespace
{
constexpr std::size_t LinesKept = 300;

std::deque<LogLine> Lines;
std::set<std::string> Reported;

const RunReset Reset([] {
    Lines.clear();
    Reported.clear();
});
}

void Log::Write(LogLevel level, std::string text)
{
    constexpr const char* Prefixes[] = {"info", "warning", "error"};
    // Listeners get this local line, not the kept one, which a handler that logs could push out of
    // the list.
    const LogLine line{level, std::move(text)};
    if (level >= EchoLevel)
        std::fprintf(stderr, "%s: %s\n", Prefixes[int(level)], line.Text.c_str());
    if (Lines.size() == LinesKept)
        Lines.pop_front();
    Lines.push_back(line);
    WrittenEvent.Raise(line);
}

void Log::ErrorOnce(const std::string& text)
{
    if (Reported.insert(text).second)
        Write(LogLevel::Error, text);
}

const std::deque<LogLine>& Log::Recent()
{
    return Lines;
}
}
