// Whole files in and out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Lanternfold::Files
{
std::optional<std::string> Read(const std::filesystem::path& file);

// Writes a temporary file that only this user can read, syncs it and renames it into place: a kill at any moment
// leaves the old content or the new. Throws an EngineError that names the file and the reason.
void WriteAtomically(const std::filesystem::path& file, std::string_view content);

// Simulated runs save thousands of times a minute and need not survive a power cut: they switch the sync off.
inline bool SyncWrites = true;
}
