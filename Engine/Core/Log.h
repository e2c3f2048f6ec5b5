// The log: plain lines at three levels, written to standard error and kept for the on-screen viewer.
// With values, the text is a pattern as for Format: Log::Error("Clue not found: {0}", id).
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Strings.h"

#include <deque>

namespace Lanternfold
{
enum class LogLevel
{
    Info,
    Warning,
    Error
};

struct LogLine
{
    LogLevel Level;
    std::string Text;
};

class Log
{
public:
    static inline Event<const LogLine&> WrittenEvent;
    // Lines below this level stay off standard error.
    static inline LogLevel EchoLevel = LogLevel::Info;

    template <class... Values>
    static void Info(std::string_view pattern, const Values&... values)
    {
        Write(LogLevel::Info, Format(pattern, values...));
    }
    template <class... Values>
    static void Warning(std::string_view pattern, const Values&... values)
    {
        Write(LogLevel::Warning, Format(pattern, values...));
    }
    template <class... Values>
    static void Error(std::string_view pattern, const Values&... values)
    {
        Write(LogLevel::Error, Format(pattern, values...));
    }

    static void Write(LogLevel level, std::string text);
    // For faults that would repeat every frame, such as a missing file: the same text is logged once a run.
    static void ErrorOnce(const std::string& text);
    // The last few hundred lines, oldest first.
    static const std::deque<LogLine>& Recent();
};
}
