// What the tests of the online services share: the real services in this process, a server that answers as it is told,
// and a game that has reached its lobby.
#pragma once

#include "Apps/Services/Server/Server.h"
#include "Platform/Desktop/DesktopPlatform.h"
#include "Tests/Support/TestRun.h"

#include <gmock/gmock.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace httplib
{
class Server;
}

namespace Lanternfold
{
using Json = nlohmann::ordered_json;
using Settings = std::map<std::string, std::string>;

class LocalServices
{
public:
    LocalServices();
    ~LocalServices();

    void Restart();
    // One request with the right key of the service that the path belongs to.
    // Status 0 when no answer came within the patience.
    std::pair<int, Json> Ask(const std::string& method, const std::string& path, const Json& body = nullptr,
                             std::optional<std::string> key = {},
                             std::chrono::seconds patience = std::chrono::seconds(5)) const;
    std::string BaseUri() const { return _Server->BaseUri(); }
    // The id of the player that this local account signs in to.
    std::string PlayerOf(const std::string& account) const;
    Settings Deployment() const;

    const std::filesystem::path Folder;
    // Monday, 2 March 2026.
    std::atomic<std::int64_t> Now = 1772445600;

private:
    std::optional<Services::Server> _Server;
};

// The lanternfold-services program in a process of its own, in a data folder of its own. While it runs, games that
// start in this process find it through its connection file, as a player's game would.
class ServicesProgram
{
public:
    // Without a folder it works in a new one, which goes with it.
    explicit ServicesProgram(std::filesystem::path folder = {});
    ~ServicesProgram();
    // Asks it to stop, and gives its exit status.
    int Stop();

    const bool OwnsFolder;
    const std::filesystem::path Folder;
    const std::filesystem::path Connection = Folder / "connection.json";

private:
    int _Process = 0;
};

// Gives every request the same answer, and remembers the requests.
class CannedServer
{
public:
    struct Request
    {
        std::string Target;
        std::string Body;
        std::string Key;
    };

    CannedServer();
    ~CannedServer();

    void Answer(int status, std::string body);
    std::vector<Request> Requests() const;
    std::string BaseUri() const { return _BaseUri; }
    Settings Deployment() const;

private:
    std::unique_ptr<httplib::Server> _Http;
    std::string _BaseUri;
    mutable std::mutex _Turn;
    std::pair<int, std::string> _Answer{200, "{}"};
    std::vector<Request> _Requests;
    std::jthread _Listener;
};

// Accepts connections and never answers.
class SilentServer
{
public:
    SilentServer();
    ~SilentServer();

    std::string BaseUri() const { return _BaseUri; }

private:
    int _Socket;
    std::string _BaseUri;
};

// Every web service at one address.
Settings ServicesAt(const std::string& baseUri);

// The real game from its start, with a bare stage for a lobby, so that no story gets between a test and the services.
class OnlineGame : public TestRun
{
public:
    explicit OnlineGame(Settings deployment = {}, std::filesystem::path dataFolder = {});
    // Of another size or language; the options' start is replaced.
    explicit OnlineGame(HarnessOptions options);

    void Relaunch();
    // Waits until the lobby is up and takes input.
    bool ReachLobby(double seconds = 10);
    // Waits until a tap can reach the control, and taps it.
    bool Choose(const std::string& control);
    // Binds a local account by way of its sheet; returns the binding's error.
    std::string BindFacebook(const std::string& account);
    // The events that one sink has written to the analytics file.
    std::vector<Json> Reports(const std::string& sink, const std::string& event) const;
};
}
