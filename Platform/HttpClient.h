// Web requests that never hold up a frame. Only http and https are spoken, certificates are verified and redirects are
// not followed.
#pragma once

#include "Engine/Core/Callback.h"
#include "Platform/Service.h"

#include <string>
#include <vector>

namespace Lanternfold
{
struct HttpRequest
{
    std::string Method = "GET";
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    // 0 waits for ever.
    int TimeoutSeconds = 30;
    std::size_t MaxAnswerBytes = 16 << 20;
};

// Why no answer came.
enum class NetworkFailure
{
    None,
    BadAddress,
    Unreachable,
    TimedOut,
    TooLarge,
    Insecure,
    Lost,
};

struct HttpResponse
{
    // Any status that a server gave is an answer, not a failure.
    NetworkFailure Failure = NetworkFailure::None;
    int Status = 0;
    std::string Body;
};

class HttpClient : public Service<HttpClient>
{
public:
    virtual void Send(HttpRequest request, Callback<const HttpResponse&> answered) = 0;
    virtual int PendingCount() const = 0;

    // For a value in a path or a query.
    static std::string PercentEncode(std::string_view value);
    // A failure in plain words, for the log.
    static std::string_view Describe(NetworkFailure failure);
};
}
