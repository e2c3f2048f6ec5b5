#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Keys, ids and the files that hold them.
namespace Lanternfold::Services::Secrets
{
// Letters and digits from the system's source of randomness.
std::string RandomKey(std::size_t length);
std::string RandomGuid();

// SHA-256 in hexadecimal: what is stored and compared in place of a secret.
std::string Digest(std::string_view secret);

// Replaces the file in one step; only the user can read it.
void WritePrivateFile(const std::filesystem::path& file, std::string_view text);
// Makes the file, empty, if it is not there, and lets only the user read it, also when it was there already.
const std::filesystem::path& MakePrivateFile(const std::filesystem::path& file);
}
