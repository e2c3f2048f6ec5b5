/*
 * Builds requests that share the access key, segment and timeout, hands them to the HTTP client
 * and sorts each outcome into one of two callbacks. A built request carries everything it needs,
 * which is why Send is static. Any status from the server counts as an answer, even 404 or 500,
 * and judging it is left to the callback. Only a network failure goes to the error callback, with
 * a localized text.
 */
#include "Scripts/Services/Web/WebRequestHelper.h"

#include "Engine/Core/Log.h"
#include "Engine/Serialization/Document.h"
#include "Platform/Deployment.h"
#include "Scripts/Services/Web/WebServicesManager.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
constexpr int DefaultTimeoutSeconds = 30;

std::string WithoutToken(const std::string& requestText)
{
    // Masks a parsed copy, so the request that is sent keeps its token. The body
    // {"id":null,"token":"abc"} is logged with "***" as the token, while a null token stays null
    // and the log still shows that none was given.
    Document body = ParseJson(requestText);
    for (Document& field : body.Children)
        if (field.Name == "token" && field.Kind != DocumentKind::Null)
            field.Text = "***";
    return WriteJson(body);
}

// What the player reads where a request failed, as the sign-in's error box.
std::string FailureText(NetworkFailure failure)
{
    switch (failure)
    {
    case NetworkFailure::BadAddress:
        return Localization::Get(StringName::NetworkBadAddress);
    case NetworkFailure::TimedOut:
        return Localization::Get(StringName::NetworkTimedOut);
    case NetworkFailure::TooLarge:
        return Localization::Get(StringName::NetworkTooLarge);
    case NetworkFailure::Insecure:
        return Localization::Get(StringName::NetworkInsecure);
    case NetworkFailure::Lost:
        return Localization::Get(StringName::NetworkLost);
    // Both take the general text below, as does a value that no case names. Send never passes
    // None.
    case NetworkFailure::None:
    case NetworkFailure::Unreachable:
        break;
    }
    return Localization::Get(StringName::NetworkUnreachable);
}
}

HttpRequest WebRequestHelper::Get(std::string url) const
{
    return Build("GET", std::move(url));
}

HttpRequest WebRequestHelper::Post(std::string url, std::string requestText) const
{
    HttpRequest request = Build("POST", std::move(url));
    request.Headers.emplace_back("Content-Type", "application/json");
    request.Body = std::move(requestText);
    return request;
}

HttpRequest WebRequestHelper::Delete(std::string url) const
{
    return Build("DELETE", std::move(url));
}

void WebRequestHelper::Send(HttpRequest request, AnswerCallback onSuccess, ErrorCallback onError)
{
    // Copied because the request is moved into the client below, while the callback still needs
    // the address for its log lines. The logging has to come before that move too, as it reads the
    // method and body.
    const std::string url = request.Url;
    if (WebServicesManager::LogEnabled && request.Method == "POST")
        Log::Info("Sending POST request to {0} with data {1}", url, WithoutToken(request.Body));
    else if (WebServicesManager::LogEnabled)
        Log::Info("Sending {0} request to {1}", request.Method, url);

    HttpClient::Current().Send(std::move(request), [url, onSuccess, onError](const HttpResponse& response) {
        if (response.Failure != NetworkFailure::None)
        {
            if (WebServicesManager::LogEnabled)
                Log::Warning("Error sending request to {0}: {1}", url, HttpClient::Describe(response.Failure));
            // Leaving here keeps onSuccess from being called as well. The player's text is
            // localized, while the log line above uses the client's own description.
            return onError(FailureText(response.Failure));
        }
        if (WebServicesManager::LogEnabled)
            Log::Info("Received response from {0} with code {1} and data {2}", url, response.Status, response.Body);
        onSuccess(response.Status, response.Body);
    });
}

int WebRequestHelper::TimeoutSeconds()
{
    // Text that is no number counts as 0, and 0 or less falls back to the default: "45" gives 45
    // seconds, while "abc" and "-5" give 30.
    const int configured = ParseNumber<int>(Deployment::Current().Get("Services.TimeoutSeconds")).value_or(0);
    return configured > 0 ? configured : DefaultTimeoutSeconds;
}

HttpRequest WebRequestHelper::Build(std::string method, std::string url) const
{
    // The segment and timeout are read when a request is built, so a later change affects only
    // requests built after it.
    return {.Method = std::move(method),
            .Url = std::move(url),
            .Headers = {{"x-api-key", _apiKey}, {"x-ab-segment", WebServicesManager::Segment}},
            .TimeoutSeconds = TimeoutSeconds()};
}
}
