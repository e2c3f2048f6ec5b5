/*
 * Runs HTTP requests side by side on one curl multi handle, without threads of its own. Send
 * configures a transfer and adds it to the handle. Poll, called as each frame starts, moves the
 * transfers on, fails the late ones, posts the answers and drops what is done. Success and failure
 * both travel as an HttpResponse to the same callback.
 */
#include "Platform/Desktop/CurlHttpClient.h"

#include "Engine/Scene/Application.h"
#include "Platform/Clock.h"

#include <curl/curl.h>

#include <chrono>

namespace Lanternfold
{
namespace
{
NetworkFailure FailureOf(CURLcode result)
{
    switch (result)
    {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return NetworkFailure::BadAddress;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return NetworkFailure::Unreachable;
    case CURLE_OPERATION_TIMEDOUT:
        return NetworkFailure::TimedOut;
    // Receive refuses a body over the limit, and curl reports that refusal as a write error.
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
        return NetworkFailure::TooLarge;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return NetworkFailure::Insecure;
    default:
        return NetworkFailure::Lost;
    }
}
}

// One request from Send until its answer is posted. Curl holds pointers to this object and to its
// request body, so it must stay at one address once configured. The list guarantees that while
// others come and go.
struct CurlHttpClient::Transfer
{
    HttpRequest Request;
    Callback<const HttpResponse&> Answered;
    // Both limits stay out of reach when the request's timeout is 0 or less.
    double Deadline = INFINITY;
    // For a simulated run, in which the game clock outruns the server: the same limit in real time.
    std::chrono::steady_clock::time_point RealDeadline = std::chrono::steady_clock::time_point::max();
    HttpResponse Response;
    // Curl does not copy this list. Being declared before the handle, it is released after it.
    std::shared_ptr<curl_slist> Headers;
    std::shared_ptr<CURL> Handle;
    // True until the end of the first Poll that sees the transfer, so the wait for a server's
    // first bytes is spent on one frame only.
    bool New = true;
    bool Done = false;
    bool Begun = false;
    bool HeadEnded = false;

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context)
    {
        Transfer& transfer = *static_cast<Transfer*>(context);
        // Taking fewer bytes than were offered makes curl abort the transfer. With a limit of 1000
        // and 900 received, a piece of 200 is refused whole.
        if (transfer.Response.Body.size() + count > transfer.Request.MaxAnswerBytes)
            return 0;
        transfer.Response.Body.append(bytes, count);
        return count;
    }

    static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* context)
    {
        Transfer& transfer = *static_cast<Transfer*>(context);
        const std::string_view line(bytes, count);
        transfer.Begun = true;
        // Curl hands over the head line by line, and an empty line ends it.
        if (line == "\r\n" || line == "\n")
            transfer.HeadEnded = true;
        return count;
    }

    void Fail(NetworkFailure failure)
    {
        // Replaces the whole response, so a body received in part is not passed on with the
        // failure.
        Response = {.Failure = failure};
        Done = true;
    }

    void Finish(CURLcode result)
    {
        if (result != CURLE_OK)
            return Fail(FailureOf(result));
        // The library takes a connection closed in the middle of the head for the end of the answer.
        if (!HeadEnded)
            return Fail(NetworkFailure::Lost);
        long status = 0;
        curl_easy_getinfo(Handle.get(), CURLINFO_RESPONSE_CODE, &status);
        Response.Status = int(status);
        Done = true;
    }

    void Configure()
    {
        // An empty Expect header stops curl from asking the server's consent before it sends a
        // larger body.
        curl_slist* headers = curl_slist_append(nullptr, "Expect:");
        // A name followed by a semicolon is curl's way to send a header without a value; with a
        // colon and nothing after it, curl would leave the header out. Lines containing a line
        // break are skipped, since the break would start another header.
        for (const auto& [name, value] : Request.Headers)
            if (const std::string line = value.empty() ? name + ";" : name + ": " + value;
                line.find_first_of("\r\n") == line.npos)
                headers = curl_slist_append(headers, line.c_str());
        Headers.reset(headers, curl_slist_free_all);

        CURL* curl = Handle.get();
        curl_easy_setopt(curl, CURLOPT_URL, Request.Url.c_str());
        // An address with any other scheme fails as an unsupported protocol, which becomes
        // BadAddress.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, Request.Method.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
        // A POST without a body takes this path too, so that it is sent as a post of length 0.
        // Curl keeps only the pointer to the body, and the explicit size allows zero bytes within
        // it.
        if (Request.Method == "POST" || !Request.Body.empty())
        {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(Request.Body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, Request.Body.data());
        }
    }
};

CurlHttpClient::CurlHttpClient(double patience) : _Patience(patience)
{
    Application::FrameStartedEvent.Add(this, &CurlHttpClient::Poll);
}

// Defined here, where Transfer is complete, because destroying the list needs its full type.
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Send(HttpRequest request, Callback<const HttpResponse&> answered)
{
    if (!_Multi)
        _Multi.reset(curl_multi_init(), curl_multi_cleanup);
    // Stored before it is configured, because Configure gives curl the transfer's address.
    Transfer& transfer = _Transfers.emplace_back(Transfer{std::move(request), std::move(answered)});
    if (transfer.Request.TimeoutSeconds > 0)
    {
        transfer.Deadline = Clock::Current().Now() + transfer.Request.TimeoutSeconds;
        transfer.RealDeadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(transfer.Request.TimeoutSeconds);
    }
    // The handle must leave the multi handle before it is cleaned up. The multi handle is still
    // there at that point, even in the destructor, since the transfers are declared after it and
    // go first.
    transfer.Handle.reset(curl_easy_init(), [multi = _Multi.get()](CURL* handle) {
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
    });
    transfer.Configure();
    // The failure is only recorded, and the next Poll delivers it like any other answer.
    if (curl_multi_add_handle(_Multi.get(), transfer.Handle.get()) != CURLM_OK)
        transfer.Fail(NetworkFailure::Unreachable);
}

int CurlHttpClient::PendingCount() const
{
    return int(_Transfers.size());
}

void CurlHttpClient::Perform()
{
    int count = 0;
    curl_multi_perform(_Multi.get(), &count);
    // Finish only marks the transfer. Removal is left to Poll, so the list does not change during
    // this walk.
    while (const CURLMsg* message = curl_multi_info_read(_Multi.get(), &count))
        for (Transfer& transfer : _Transfers)
            if (transfer.Handle.get() == message->easy_handle)
                transfer.Finish(message->data.result);
}

void CurlHttpClient::Poll()
{
    if (_Transfers.empty())
        return;
    // A simulated run waits for a new request for a while, and for an answer that has begun to come in until it ends,
    // so that it ends as it would for a player: whole, cut off or too late.
    const bool simulated = _Patience > 0;
    const auto giveUpOnNew = std::chrono::steady_clock::now() + std::chrono::duration<double>(_Patience);
    const auto isAwaited = [&](const Transfer& transfer) {
        const auto now = std::chrono::steady_clock::now();
        return !transfer.Done &&
               ((transfer.New && now < giveUpOnNew) || (simulated && transfer.Begun && now < transfer.RealDeadline));
    };
    // Performs once, then again for as long as a transfer is awaited, pausing up to 10
    // milliseconds between rounds. With a patience of 0 nothing is awaited, and the frame goes on
    // at once.
    for (Perform(); std::ranges::any_of(_Transfers, isAwaited); Perform())
        curl_multi_poll(_Multi.get(), nullptr, 0, 10, nullptr);

    for (Transfer& transfer : _Transfers)
    {
        transfer.New = false;
        // In a simulated run an answer that has begun is judged by real time, because the game
        // clock may have jumped past its deadline in a few frames. Everything else follows the
        // game clock.
        const bool late = simulated && transfer.Begun ? std::chrono::steady_clock::now() >= transfer.RealDeadline
                                                      : Clock::Current().Now() >= transfer.Deadline;
        if (!transfer.Done && late)
            transfer.Fail(NetworkFailure::TimedOut);
        // An answer that completed in time is delivered even if the deadline has passed since. The
        // posted function owns the callback and the response, as the transfer is removed right
        // after this loop.
        if (transfer.Done)
            Application::Post(
                [answered = transfer.Answered, response = std::move(transfer.Response)] { answered(response); });
    }
    _Transfers.remove_if([](const Transfer& transfer) { return transfer.Done; });
}
}
