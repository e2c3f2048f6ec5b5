/*
 * Makes random keys and ids, hashes secrets, and creates files that only their owner can read.
 * Both random makers go through Draw and differ in alphabet and layout. The file functions report
 * failures as std::system_error with the reason the system gave.
 */
#include "Apps/Services/Server/Secrets.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Lanternfold::Services::Secrets
{
namespace
{
std::string Draw(std::string_view alphabet, std::size_t length)
{
    std::random_device source;
    // Both bounds are included, hence the minus one: 62 letters give indexes 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(length, ' ');
    for (char& letter : text)
        letter = alphabet[pick(source)];
    return text;
}
}

std::string RandomKey(std::size_t length)
{
    return Draw("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", length);
}

std::string RandomGuid()
{
    constexpr std::string_view hex = "0123456789abcdef";
    // The fixed 4 and the letter out of "89ab" mark a version 4, that is random, UUID in the usual
    // 8-4-4-4-12 layout.
    return fmt::format("{}-{}-4{}-{}{}-{}", Draw(hex, 8), Draw(hex, 4), Draw(hex, 3), Draw("89ab", 1), Draw(hex, 3),
                       Draw(hex, 12));
}

std::string Digest(std::string_view secret)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    // Two digits for each byte, so 10 becomes "0a" and the digest is 64 characters long.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view text)
{
    // mkstemp creates the file for its owner alone, so nobody else can open it even for a moment.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot write " + file.string());
    // Synced before the rename, so that a crash does not leave the final name on a file whose text
    // never reached the disk.
    const bool written = write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
    // Kept now, because close and remove may overwrite errno.
    const int reason = errno;
    close(descriptor);
    if (!written)
    {
        std::filesystem::remove(draft);
        throw std::system_error(reason, std::generic_category(), "Cannot write " + file.string());
    }
    // The draft lies in the same folder, so this is a rename within one file system, and readers
    // see either the old file or the whole new one.
    std::filesystem::rename(draft, file);
}

const std::filesystem::path& MakePrivateFile(const std::filesystem::path& file)
{
    // Without O_TRUNC, a file that is there already keeps its content.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make " + file.string());
    // The mode given to open counts only when it creates the file; this narrows an older one.
    const bool narrowed = fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    const int reason = errno;
    close(descriptor);
    if (!narrowed)
        throw std::system_error(reason, std::generic_category(), "Cannot make " + file.string() + " private");
    return file;
}
}
