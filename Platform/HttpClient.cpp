/*
 * Holds the web client's helpers that need no connection: escaping a value with libcurl, and
 * wording a failure.
 */
#include "Platform/HttpClient.h"

#include <curl/curl.h>

namespace Lanternfold
{
std::string HttpClient::PercentEncode(std::string_view value)
{
    // curl_easy_escape takes a length of 0 as a request to measure the text itself, and an empty
    // view need not point to a terminated one.
    if (value.empty())
        return "";
    // The returned string copies the text before the temporary pointer frees curl's buffer.
    return std::unique_ptr<char, void (*)(void*)>(curl_easy_escape(nullptr, value.data(), int(value.size())), curl_free)
        .get();
}

std::string_view HttpClient::Describe(NetworkFailure failure)
{
    switch (failure)
    {
    case NetworkFailure::None:
        return "";
    case NetworkFailure::BadAddress:
        return "The address is not a web address";
    case NetworkFailure::Unreachable:
        return "The server cannot be reached";
    case NetworkFailure::TimedOut:
        return "The server did not answer in time";
    case NetworkFailure::TooLarge:
        return "The answer is too large";
    case NetworkFailure::Insecure:
        return "The server's identity cannot be verified";
    case NetworkFailure::Lost:
        return "The connection to the server was lost";
    }
    return "";
}
}
