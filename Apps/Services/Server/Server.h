#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Lanternfold::Services
{
struct ServerOptions
{
    std::filesystem::path DataFolder;    // the database and the access keys; made on the first run
    std::filesystem::path ContentFolder; // the catalogue, the local accounts and their pictures
    int Port = 0;                        // 0 takes any free port
    std::function<std::chrono::system_clock::time_point()> Clock = std::chrono::system_clock::now;
};

// The game's five web services (User, Statistic, Shop, Lobby, Admin) behind one address, each with its own access
// key. A bare player id is enough to log in, so the server listens on the loopback address only.
// It answers on threads of its own from construction to destruction; construction throws when it cannot start.
class Server
{
public:
    explicit Server(ServerOptions options);
    ~Server();

    const std::string& BaseUri() const;
    std::string ApiKey(const std::string& service) const;

private:
    struct State;
    std::unique_ptr<State> _State;
};
}
