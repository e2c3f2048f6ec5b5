// The desktop's analytics: every sink appends to analytics.jsonl in the data folder, one JSON object a line, and
// nothing leaves the machine. When the file is full, its older half is dropped.
#pragma once

#include "Platform/Analytics.h"

#include <optional>
#include <string_view>

namespace Lanternfold
{
namespace AnalyticsFile
{
inline constexpr const char* FileName = "analytics.jsonl";
inline constexpr std::size_t MaxBytes = 1 << 20;

void Append(std::string_view sink, std::string_view event, const AnalyticsValues& values,
            std::optional<double> valueToSum = {});

// Installs the forms of GameAnalytics, MobileAnalytics and Attribution.
void InstallSinks();
}
}
