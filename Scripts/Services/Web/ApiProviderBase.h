// What the five web-service clients share. Each operation is one request, and ends in exactly one of its two events:
// success for status 200 with a body that can be read, the error for anything else. An answer reaches everybody who
// listens at that moment, whoever asked.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Component.h"
#include "Engine/Serialization/Document.h"
#include "Scripts/Services/Web/WebRequestHelper.h"

namespace Lanternfold
{
class ApiProviderBase : public Component
{
public:
    using ErrorEvent = Event<const std::string&>;

    const std::string& BaseUri() const { return _BaseUri; }

protected:
    using AnswerHandler = WebRequestHelper::AnswerCallback;

    // The address and the key are the deployment's "Services.<service>.BaseUri" and "Services.<service>.ApiKey".
    explicit ApiProviderBase(std::string service) : _Service(std::move(service)) {}
    void OnCreated() override;

    // The base address and the path, whose placeholders take the values percent-encoded.
    template <class... Values>
    std::string Address(std::string_view path, const Values&... values) const
    {
        return _BaseUri + Format(path, HttpClient::PercentEncode(ToText(values))...);
    }

    // The answer to one request: who handles it, and who hears that none came.
    struct Outcome
    {
        AnswerHandler Answered;
        ErrorEvent& Failed;
    };

    void Get(std::string url, Outcome outcome);
    void Post(std::string url, std::string requestText, Outcome outcome);
    void Delete(std::string url, Outcome outcome);

    // For an answer whose body is not read.
    Outcome Expect(Event<>& success, ErrorEvent& error);

    // `read` turns the body into a record or throws a SerializationError; `success` is an event or takes the record.
    template <class Read, class Success>
    Outcome Expect(Read read, Success success, ErrorEvent& error)
    {
        const auto answered = [read, success, &error](int status, const std::string& body) {
            if (status != 200)
                return FireErrorEvent(status, body, error);
            std::optional<decltype(read(body))> record;
            try
            {
                record.emplace(read(body));
            }
            catch (const SerializationError& failure)
            {
                return error.Raise(UnreadableAnswer(failure));
            }
            success(*record);
        };
        return {{this, answered}, error};
    }
    template <class Read, class Record>
    Outcome Expect(Read read, Event<Record>& success, ErrorEvent& error)
    {
        return Expect(
            read, [&success](Record record) { success.Raise(record); }, error);
    }

    // Raises the error body's message, the text as it came when it is plain text, or else one that names the status.
    static void FireErrorEvent(int status, const std::string& responseText, const ErrorEvent& error);
    // Logs why a body could not be read, and gives what the player is told instead.
    static std::string UnreadableAnswer(const SerializationError& failure);

private:
    void Send(HttpRequest request, Outcome outcome);

    std::string _Service;
    std::string _BaseUri;
    WebRequestHelper _requestHelper;
};
}
