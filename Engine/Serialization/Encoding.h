// Compression and Base64. Bytes travel in std::string. The decoders throw a SerializationError.
#pragma once

#include <string>
#include <string_view>

namespace Lanternfold
{
// A zlib stream at the best compression.
std::string Deflate(std::string_view bytes);
// Refuses a stream that would grow beyond `limit` bytes.
std::string Inflate(std::string_view stream, std::size_t limit);

// The standard alphabet, with padding. The decoder skips blanks and line breaks.
std::string EncodeBase64(std::string_view bytes);
std::string DecodeBase64(std::string_view text);
}
