/*
 * Reads a file in one go, and replaces one by filling a neighbour with the suffix .tmp and
 * renaming it over the target once everything has succeeded.
 */
#include "Engine/Core/Files.h"

#include "Engine/Core/Error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Lanternfold::Files
{
namespace
{
bool WriteAll(int descriptor, std::string_view content)
{
    while (!content.empty())
    {
        // A write may take only part: 4 of 10 bytes leave 6 for the next turn. An interrupted one
        // counts as 0 bytes and is tried again.
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(written < 0 ? 0 : std::size_t(written));
    }
    return !SyncWrites || fsync(descriptor) == 0;
}
}

std::optional<std::string> Read(const std::filesystem::path& file)
{
    std::error_code ignored;
    std::ifstream stream(file, std::ios::binary);
    // Opening a directory as a stream can succeed, so it is ruled out separately.
    if (!stream || std::filesystem::is_directory(file, ignored))
        return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void WriteAtomically(const std::filesystem::path& file, std::string_view content)
{
    const std::string temporary = file.string() + ".tmp";
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool done = descriptor >= 0 && WriteAll(descriptor, content);
    // Close comes before `done`, so the descriptor is closed even after a failed write.
    done = descriptor >= 0 && close(descriptor) == 0 && done;
    if (done && rename(temporary.c_str(), file.c_str()) == 0)
        return;
    // Copied before unlink, which may change errno.
    const std::string reason = std::strerror(errno);
    unlink(temporary.c_str());
    throw EngineError("Cannot write " + file.string() + ": " + reason);
}
}
