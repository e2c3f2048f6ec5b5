/*
 * Exercises the desktop platform layer with files, clocks and loopback sockets. Each test starts a
 * TestRun and changes its data folder or settings; the settings file and deployment tests then
 * relaunch, so that what Current() returns has read the new state. The HTTP tests pair a Peer,
 * which can answer on its own thread, with Ask, which sends one request and waits for its one
 * answer. That thread is declared after the Peer, so it is joined before the socket closes.
 */
#include "Engine/Core/Files.h"
#include "Platform/Deployment.h"
#include "Platform/Desktop/SystemClock.h"
#include "Platform/Device.h"
#include "Platform/HttpClient.h"
#include "Platform/SettingsStore.h"
#include "Tests/Support/TestRun.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <thread>

namespace Lanternfold
{
namespace
{
TEST(SettingsStore, KeepsAnyBytesThatWereFlushed)
{
    TestRun run;
    // The length is given because the value holds a zero byte, at which a plain C string would
    // end. The "3 b" after a line break looks like the header of another entry, so a reader has to
    // go by the byte count, not by lines.
    const std::string bytes("a\n3 b\0\xFF\n", 8);
    SettingsStore::Current().Set("Key", bytes);
    SettingsStore::Current().Flush();
    SettingsStore::Current().Set("Key", "never flushed");
    // What a kill in the middle of a flush leaves behind.
    Files::WriteAtomically(run.DataFolder() / "settings.tmp", "8 Key\nhal");
    run.Launch();
    EXPECT_EQ(SettingsStore::Current().Get("Key"), bytes);
}

// Whole entries survive a damaged one, also those after it, and every damage keeps its own copy.
TEST(SettingsStore, ADamagedFileIsKeptAside)
{
    TestRun run;
    // An entry is a byte count and a key, a line break, and then the value. The first text
    // promises 99 bytes and holds 3; in the second, 9 bytes from "half" would run into the header
    // of After, which must still be found.
    const std::string damaged[] = {"1 Whole\nx\n99 Cut\nhal", "1 Before\nx\n9 Cut\nhalf\n2 After\nyz\n"};
    for (const std::string& text : damaged)
    {
        run.Kill();
        Files::WriteAtomically(run.DataFolder() / "settings", text);
        run.Launch();
        run.ExpectErrors("is damaged");
    }
    EXPECT_EQ(SettingsStore::Current().Get("Before"), "x");
    EXPECT_EQ(SettingsStore::Current().Get("After"), "yz");
    EXPECT_FALSE(SettingsStore::Current().Has("Whole"));
    // The newest damaged file has the plain name, and the earlier one is found under the number 2.
    EXPECT_EQ(Files::Read(run.DataFolder() / "settings.damaged"), damaged[1]);
    EXPECT_EQ(Files::Read(run.DataFolder() / "settings.damaged.2"), damaged[0]);

    run.Kill();
    Files::WriteAtomically(run.DataFolder() / "settings", "1 Whole\nx\n5 Last\nvalue");
    run.Launch();
    EXPECT_EQ(SettingsStore::Current().Get("Last"), "value") << "a file without its final line break is whole";
}

TEST(Deployment, TheDataFolderOverridesSingleEntries)
{
    TestRun run;
    Files::WriteAtomically(run.DataFolder() / "deployment.json", R"({"Test": {"Address": "x"}, "Offline": true})");
    run.Launch();
    EXPECT_EQ(Deployment::Current().Get("Test.Address"), "x");
    EXPECT_FALSE(Device::Current().IsInternetReachable());
}

TEST(Device, OpensOnlyWebAndMailAddresses)
{
    TestRun run;
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/\n", "https://example.com/a b;c"})
        Device::Current().OpenUrl(url);
    EXPECT_EQ(run.OpenedUrls(), std::vector<std::string>{"https://example.com/a b;c"});
}

TEST(Clock, TheGameClockFollowsTheBootNotTheCalendar)
{
    TestRun run;
    SettingsStore& settings = SettingsStore::Current();
    const double first = SystemClock(settings).Now();
    // As if the calendar had been a day earlier when this boot was first seen.
    settings.Set("Clock.BootTime", ToText(*ParseNumber<double>(settings.Get("Clock.BootTime")) - 86400));
    EXPECT_NEAR(SystemClock(settings).Now(), first - 86400, 600);
    // Under another boot the stored time no longer counts, so the clock is back near its first
    // reading.
    settings.Set("Clock.Boot", "another boot");
    EXPECT_NEAR(SystemClock(settings).Now(), first, 600);

    EXPECT_EQ(DateTime::Parse("2017-01-01T00:00:01")->ToSeconds(), 1483228801);
    EXPECT_FALSE(DateTime::Parse("2026-02-30T10:00:00"));
}

// A port on the loopback that says nothing unless it is given an answer.
struct Peer
{
    int Socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string Url;
    std::string Received;

    Peer()
    {
        // The port stays zero, so the system picks a free one, and getsockname reports it for the
        // Url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(Socket, generic, size) | listen(Socket, 1) | getsockname(Socket, generic, &size), 0);
        Url = Format("http://127.0.0.1:{0}/", ntohs(address.sin_port));
    }
    ~Peer() { close(Socket); }

    // Closes the connection after the answer, and a pause.
    void AnswerAfter(std::string_view requestEnd, std::string_view answer, int pauseSeconds = 0)
    {
        const int client = accept(Socket, nullptr, nullptr);
        // Reading single bytes stops exactly at the end of the request; a closed connection or an
        // error ends the loop as well.
        for (char byte = 0; !Received.ends_with(requestEnd) && read(client, &byte, 1) == 1;)
            Received += byte;
        EXPECT_GT(write(client, answer.data(), answer.size()), 0);
        // The connection stays open during the pause, so the client meets silence first and the
        // close later.
        std::this_thread::sleep_for(std::chrono::seconds(pauseSeconds));
        close(client);
    }
};

// The callback must not run inside Send, and 40 seconds of the run must bring exactly one answer,
// even if that is a timeout. With no answer, at() throws instead of reading past the end.
HttpResponse Ask(TestRun& run, HttpRequest request)
{
    std::vector<HttpResponse> answers;
    HttpClient::Current().Send(std::move(request),
                               [&answers](const HttpResponse& answer) { answers.push_back(answer); });
    EXPECT_TRUE(answers.empty());
    run.Wait(40);
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
}

TEST(HttpClient, AnyStatusIsAnAnswer)
{
    TestRun run;
    Peer peer;
    std::jthread server([&peer] { peer.AnswerAfter("body", "HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\nno"); });
    const HttpResponse answer =
        Ask(run, {"POST", peer.Url + HttpClient::PercentEncode("a/b"), {{"x-key", "k"}}, "body"});
    // The server thread writes Received, so it may be read only after the join.
    server.join();
    EXPECT_EQ(std::tie(answer.Failure, answer.Status, answer.Body), std::tuple(NetworkFailure::None, 500, "no"));
    EXPECT_TRUE(peer.Received.starts_with("POST /a%2Fb "));
    EXPECT_NE(peer.Received.find("x-key: k\r\n"), std::string::npos);
}

// A server that goes away in the middle of its answer did answer in time.
TEST(HttpClient, AnAnswerCutShortIsLost)
{
    TestRun run;
    struct Case
    {
        const char* Answer;
        int PauseSeconds;
    };
    // The pause outlasts the patience with which a simulated run waits for a new request.
    for (const auto& [cut, pause] : {Case{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"a\"", 0},
                                     {"HTTP/1.1 200 OK\r\nConte", 0},
                                     {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"a\"", 4}})
    {
        Peer peer;
        std::jthread server([&peer, cut, pause] { peer.AnswerAfter("\r\n\r\n", cut, pause); });
        const HttpResponse answer = Ask(run, {"GET", peer.Url});
        EXPECT_EQ(answer.Failure, NetworkFailure::Lost) << cut << answer.Status << answer.Body;
    }
}

TEST(HttpClient, SilenceAndForeignSchemesAreNetworkErrors)
{
    TestRun run;
    // Listens but does not accept: the system completes the connection and then no answer comes,
    // which must end as TimedOut. The case with port 1 counts on nobody listening there.
    const Peer silent;
    const std::pair<std::string, NetworkFailure> cases[] = {{silent.Url, NetworkFailure::TimedOut},
                                                            {"file:///etc/passwd", NetworkFailure::BadAddress},
                                                            {"", NetworkFailure::BadAddress},
                                                            {"http://127.0.0.1:1/", NetworkFailure::Unreachable}};
    for (const auto& [url, failure] : cases)
        EXPECT_EQ(Ask(run, {.Url = url}).Failure, failure) << url;
}
}
}
