/*
 * Collects HTTP requests from TCP clients and passes complete ones to a local socket. A single
 * thread in Run polls the listener, a wake pipe and the clients still sending, and ProgressOf
 * decides after each round whether a client is relayed, refused or kept. Relay gives each complete
 * request a detached thread that copies the answer back, so slow answers do not stop the polling.
 * The relays are counted under _Turn, and the destructor waits for that count to reach zero before
 * the object goes away.
 */
#include "Apps/Services/Server/RequestGate.h"

#include <fmt/format.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <charconv>
#include <fcntl.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace Lanternfold::Services
{
namespace
{
using Clock = std::chrono::steady_clock;

// Bounds what is buffered while the blank line that ends the head has not come: 65536 bytes.
constexpr std::size_t LargestHead = 64 << 10;
constexpr std::size_t MostWaiting = 256;

// A client whose request is still coming in. The entry owns its socket until the socket is handed
// to Relay, refused or closed; -1 then marks the entry for removal.
struct Waiting
{
    int Socket;
    // Set once on accepting and not moved by arriving bytes, so sending slowly does not buy more
    // time.
    Clock::time_point Deadline;
    std::string Bytes;
};

enum class Progress
{
    Incomplete,
    Complete,
    TooLarge,
    NoLength,
};

// The value of a header line of this name, which is given in lower case; nothing for another line.
std::optional<std::string_view> HeaderValue(std::string_view line, std::string_view name)
{
    if (line.size() <= name.size() || line[name.size()] != ':' ||
        !std::ranges::equal(line.substr(0, name.size()), name, {}, [](char each) { return char(std::tolower(each)); }))
        return std::nullopt;
    line.remove_prefix(name.size() + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

// Whether the bytes hold a whole request: its head, and as much body as the head announces.
Progress ProgressOf(std::string_view bytes, std::size_t largestBody)
{
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == bytes.npos)
        return bytes.size() > LargestHead ? Progress::TooLarge : Progress::Incomplete;
    std::size_t length = 0;
    for (std::string_view head = bytes.substr(0, headEnd); !head.empty();)
    {
        const std::size_t lineEnd = std::min(head.find("\r\n"), head.size());
        const std::string_view line = head.substr(0, lineEnd);
        // The last line of the head has no line break left after it, so the step past the break is
        // held to what remains.
        head.remove_prefix(std::min(lineEnd + 2, head.size()));
        // The end of the body is found from Content-Length alone, so a request with a transfer
        // encoding is turned away. A request with neither header counts as having no body.
        if (HeaderValue(line, "transfer-encoding"))
            return Progress::NoLength;
        if (const auto value = HeaderValue(line, "content-length"))
        {
            const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), length);
            if (error != std::errc() || end != value->data() + value->size())
                return Progress::NoLength;
        }
    }
    // Tested before the sum below, so that a huge announced length cannot overflow it.
    if (length > largestBody)
        return Progress::TooLarge;
    // The 4 is the blank line's "\r\n\r\n": with headEnd at 96 and a length of 20, the request is
    // complete from 120 bytes on.
    return bytes.size() >= headEnd + 4 + length ? Progress::Complete : Progress::Incomplete;
}

// Sends what it can without waiting: for a client that is being turned away.
void Refuse(int socket, int status, std::string_view reason, std::string_view message)
{
    const std::string body =
        fmt::format(R"({{"errorCode":"{}","message":"{}"}})", status == 408 ? "TIMEOUT" : "BAD_REQUEST", message);
    const std::string answer = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
        reason, body.size(), body);
    // The polling thread calls this, so it must not block on a client that does not read; whatever
    // does not fit in the socket's buffer is dropped.
    [[maybe_unused]] const ssize_t sent = send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    close(socket);
}

bool SendAll(int socket, std::string_view bytes)
{
    while (!bytes.empty())
    {
        // A send may take only part of the bytes, so the rest goes round again. MSG_NOSIGNAL turns
        // a closed peer into an error here instead of a SIGPIPE that would end the process.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(std::size_t(sent));
    }
    return true;
}

// A client that does not take its answer is given up on, as one that does not send its request is.
void LimitSendTime(int socket)
{
    const timeval patience{.tv_sec = RequestGate::Patience.count(), .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
}
}

RequestGate::RequestGate(const std::string& host, int port, std::filesystem::path inner, std::size_t largestBody)
    : _Inner(std::move(inner)), _LargestBody(largestBody)
{
    // Non-blocking, so that the accept loop in Run ends when no client is left instead of waiting
    // for the next.
    _Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    setsockopt(_Listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    socklen_t size = sizeof address;
    if (_Listener < 0 || bind(_Listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(_Listener, SOMAXCONN) != 0 ||
        getsockname(_Listener, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        pipe2(_Wake, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        if (_Listener >= 0)
            close(_Listener);
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));
    }
    // getsockname has filled in the address actually bound, which gives the real port when 0 was
    // asked for.
    _Port = ntohs(address.sin_port);
    // Started last, because Run uses the listener and the wake pipe at once.
    _Thread = std::jthread([this] { Run(); });
}

RequestGate::~RequestGate()
{
    // Set before the write, so that the thread finds it when the pipe wakes it from poll.
    _Stopping = true;
    [[maybe_unused]] const ssize_t written = write(_Wake[1], "", 1);
    // Run is what starts relays, so once it has ended the count can only fall and the wait below
    // is final.
    _Thread.join();
    std::unique_lock lock(_Turn);
    _RelayEnded.wait(lock, [this] { return _Relays == 0; });
    for (const int descriptor : {_Listener, _Wake[0], _Wake[1]})
        close(descriptor);
}

void RequestGate::Run()
{
    std::vector<Waiting> waiting;
    std::vector<pollfd> polled;
    while (!_Stopping)
    {
        // The listener and the pipe take the first two places, so the client at index i of waiting
        // is found at i + 2.
        polled = {{.fd = _Listener, .events = POLLIN, .revents = 0}, {.fd = _Wake[0], .events = POLLIN, .revents = 0}};
        auto next = Clock::now() + std::chrono::seconds(1);
        for (const Waiting& each : waiting)
        {
            polled.push_back({.fd = each.Socket, .events = POLLIN, .revents = 0});
            next = std::min(next, each.Deadline);
        }
        // Rounded up: with 0.4 ms left, rounding down would give 0 and the loop would spin until
        // the deadline.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
        if (poll(polled.data(), polled.size(), int(std::max<std::int64_t>(wait, 0))) < 0)
            continue;

        const Clock::time_point now = Clock::now();
        for (std::size_t index = 0; index < waiting.size(); ++index)
        {
            Waiting& each = waiting[index];
            // Errors and hang-ups are reported here too, and recv then tells which it is by
            // returning 0 or less.
            if (polled[index + 2].revents != 0)
            {
                char buffer[16 << 10];
                const ssize_t received = recv(each.Socket, buffer, sizeof buffer, 0);
                if (received <= 0)
                {
                    close(std::exchange(each.Socket, -1));
                    continue;
                }
                each.Bytes.append(buffer, std::size_t(received));
            }
            // Also reached by clients that sent nothing this round, since that is how their
            // deadline is noticed.
            switch (ProgressOf(each.Bytes, _LargestBody))
            {
            case Progress::Complete:
                Relay(std::exchange(each.Socket, -1), std::move(each.Bytes));
                break;
            case Progress::TooLarge:
                Refuse(std::exchange(each.Socket, -1), 413, "Payload Too Large", "The request is too large");
                break;
            case Progress::NoLength:
                Refuse(std::exchange(each.Socket, -1), 411, "Length Required", "The request must give its length");
                break;
            case Progress::Incomplete:
                if (now >= each.Deadline)
                    Refuse(std::exchange(each.Socket, -1), 408, "Request Timeout", "The request took too long");
                break;
            }
        }
        // Removed only after the loop, as erasing inside it would shift the entries against
        // polled.
        std::erase_if(waiting, [](const Waiting& each) { return each.Socket < 0; });

        // New clients come after the loop because they have no place in this round's polled.
        if ((polled[0].revents & POLLIN) != 0)
            for (int client = 0; (client = accept4(_Listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;)
            {
                if (waiting.size() >= MostWaiting)
                    Refuse(client, 408, "Request Timeout", "Too many requests are coming in at once");
                else
                    waiting.push_back({client, now + Patience, {}});
            }
    }
    for (const Waiting& each : waiting)
        close(each.Socket);
}

void RequestGate::Relay(int client, std::string request)
{
    {
        // Counted before the thread starts, so the destructor cannot miss a relay that has not yet
        // run.
        const std::scoped_lock lock(_Turn);
        ++_Relays;
    }
    std::thread([this, client, request = std::move(request)] {
        // Clears O_NONBLOCK, which the polling needed; from here on sends should block, up to the
        // limit set next.
        fcntl(client, F_SETFL, 0);
        LimitSendTime(client);
        const int services = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        // One byte is left over, so the zeroed array keeps its terminating zero.
        _Inner.native().copy(address.sun_path, sizeof address.sun_path - 1);
        if (services >= 0 && connect(services, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            SendAll(services, request))
        {
            char buffer[16 << 10];
            // The answer is copied unread until the services close their side, so its end depends
            // on them closing the connection after one answer.
            for (ssize_t received = 0; (received = recv(services, buffer, sizeof buffer, 0)) > 0;)
                if (!SendAll(client, {buffer, std::size_t(received)}))
                    break;
        }
        if (services >= 0)
            close(services);
        close(client);
        // Notifying with the lock held keeps the destructor from waking and destroying the
        // condition variable while it is still in use.
        const std::scoped_lock lock(_Turn);
        --_Relays;
        _RelayEnded.notify_all();
    }).detach();
}
}
