// Builds and sends the requests of one web service, each with the service's access key.
#pragma once

#include "Platform/HttpClient.h"

namespace Lanternfold
{
class WebRequestHelper
{
public:
    // Any status that the server gave, and its body.
    using AnswerCallback = Callback<int, const std::string&>;
    // No answer came: the HTTP client's text.
    using ErrorCallback = Callback<const std::string&>;

    explicit WebRequestHelper(std::string apiKey = "") : _apiKey(std::move(apiKey)) {}

    HttpRequest Get(std::string url) const;
    HttpRequest Post(std::string url, std::string requestText) const;
    HttpRequest Delete(std::string url) const;

    // Exactly one of the two is called. There is no retry.
    static void Send(HttpRequest request, AnswerCallback onSuccess, ErrorCallback onError);

    // Input stays blocked while the game waits for some answers, so no request may wait for ever.
    static int TimeoutSeconds();

private:
    HttpRequest Build(std::string method, std::string url) const;

    std::string _apiKey;
};
}
