/*
 * Does the request side for the service clients. OnCreated reads the address and key from the
 * deployment and has to run before the first request, since both are empty until then. Get, Post
 * and Delete build a request with the helper, and Send connects it to its Outcome: an answer goes
 * to the handler, a request without one to the error event.
 */
#include "Scripts/Services/Web/ApiProviderBase.h"

#include "Engine/Core/Log.h"
#include "Platform/Deployment.h"
#include "Scripts/Services/Web/WebServicesExtensions.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
struct ErrorResponseBody
{
    std::string errorCode;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(ErrorResponseBody, (), (errorCode, message))

// The message of the error body, or a plain text as it came. Where there is neither, an empty body or a web page's
// markup say nothing to the player, so the status is named instead.
std::string ErrorText(int status, const std::string& responseText)
{
    // A body with the message "Busy" gives "Busy", and the plain text "Service down" comes back
    // whole. JSON with an empty message skips the plain-text check and ends at the status, as
    // "<html>" does.
    try
    {
        if (std::string message = WebServicesExtensions::FromObject<ErrorResponseBody>(responseText).message;
            !message.empty())
            return message;
    }
    catch (const SerializationError&)
    {
        if (const std::string_view text = Trim(responseText); !text.empty() && !text.starts_with('<'))
            return responseText;
    }
    return Localization::Get(StringName::NetworkRefused, status);
}
}

void ApiProviderBase::OnCreated()
{
    const Deployment& deployment = Deployment::Current();
    _BaseUri = deployment.Get(Format("Services.{0}.BaseUri", _Service));
    _requestHelper = WebRequestHelper(deployment.Get(Format("Services.{0}.ApiKey", _Service)));
}

void ApiProviderBase::Get(std::string url, Outcome outcome)
{
    Send(_requestHelper.Get(std::move(url)), outcome);
}

void ApiProviderBase::Post(std::string url, std::string requestText, Outcome outcome)
{
    Send(_requestHelper.Post(std::move(url), std::move(requestText)), outcome);
}

void ApiProviderBase::Delete(std::string url, Outcome outcome)
{
    Send(_requestHelper.Delete(std::move(url)), outcome);
}

ApiProviderBase::Outcome ApiProviderBase::Expect(Event<>& success, ErrorEvent& error)
{
    // The reader ignores the body and cannot fail, so status 200 alone decides on success. Its
    // true only fills the place of a record.
    return Expect([](const std::string&) { return true; }, [&success](bool) { success.Raise(); }, error);
}

void ApiProviderBase::FireErrorEvent(int status, const std::string& responseText, const ErrorEvent& error)
{
    error.Raise(ErrorText(status, responseText));
}

std::string ApiProviderBase::UnreadableAnswer(const SerializationError& failure)
{
    Log::Warning("The answer cannot be read: {0}", failure.what());
    return Localization::Get(StringName::NetworkUnreadable);
}

void ApiProviderBase::Send(HttpRequest request, Outcome outcome)
{
    // The inner callback refers to the event itself, not to the local outcome, so it stays valid
    // after this method returns, for as long as the event exists.
    WebRequestHelper::Send(std::move(request), outcome.Answered,
                           {this, [&failed = outcome.Failed](const std::string& text) { failed.Raise(text); }});
}
}
