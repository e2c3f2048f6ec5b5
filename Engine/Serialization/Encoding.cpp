/*
 * Wraps zlib and libavutil so that callers pass and receive whole strings. Compression and both
 * Base64 directions size their output up front and then cut it to the true length, while Inflate
 * cannot know the length and grows its result block by block.
 */
#include "Engine/Serialization/Encoding.h"

#include "Engine/Serialization/Document.h"

#define ZLIB_CONST
#include <zlib.h>

// The header declares C functions, which would not link under C++ name mangling.
extern "C"
{
#include <libavutil/base64.h>
}

namespace Lanternfold
{
namespace
{
unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}
}

std::string Deflate(std::string_view bytes)
{
    // The bound covers the worst case; compress2 then overwrites size with the length really used.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress2(Bytes(stream), &size, Bytes(bytes), bytes.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw SerializationError("compression failed");
    stream.resize(size);
    return stream;
}

std::string Inflate(std::string_view stream, std::size_t limit)
{
    z_stream state{};
    state.next_in = Bytes(stream);
    state.avail_in = uInt(stream.size());
    std::string bytes;
    std::string block(16384, '\0');
    int status = inflateInit(&state);
    // The limit is tested between blocks, so the result can pass it by at most 16384 bytes before
    // the loop ends. A stream cut short ends it too, as inflate reports an error once it can make
    // no progress.
    while (status == Z_OK && bytes.size() <= limit)
    {
        state.next_out = Bytes(block);
        state.avail_out = uInt(block.size());
        status = inflate(&state, Z_NO_FLUSH);
        bytes.append(block, 0, block.size() - state.avail_out);
    }
    inflateEnd(&state);
    // Tested before the status, which is still Z_OK when the limit ended the loop and would read
    // as damage.
    if (bytes.size() > limit)
        throw SerializationError("the compressed data is too large");
    if (status != Z_STREAM_END)
        throw SerializationError("the compressed data is damaged");
    return bytes;
}

std::string EncodeBase64(std::string_view bytes)
{
    // The size includes a closing zero, removed below: 4 bytes need 9 characters, of which 8
    // remain.
    std::string text(AV_BASE64_SIZE(bytes.size()), '\0');
    av_base64_encode(text.data(), int(text.size()), Bytes(bytes), int(bytes.size()));
    text.pop_back();
    return text;
}

std::string DecodeBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    std::string bytes(digits.size(), '\0');
    const int size = av_base64_decode(Bytes(bytes), digits.c_str(), int(bytes.size()));
    // The decoder stops at a zero byte, so a text with one inside is refused, not cut short.
    // Padding is required: "TWE=" gives two bytes, "TWE" fails.
    if (size < 0 || digits.size() % 4 != 0 || digits.find('\0') != digits.npos)
        throw SerializationError("not Base64");
    bytes.resize(std::size_t(size));
    return bytes;
}
}
