#include "Platform/HttpClient.h"

#include <curl/curl.h>

namespace Lanternfold
{
std::string HttpClient::PercentEncode(std::string_view value)
{
    if (value.empty())
        return "";
    return std::unique_ptr<char, void (*)(void*)>(curl_easy_escape(nullptr, value.data(), int(value.size())), curl_free)
        .get();
}
}
