#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace Lanternfold::Services
{
// The door of the services. It takes every request in whole on one thread of its own before a worker sees it, so that a
// client that sends its bytes one by one holds up nobody else. A request that is not in within a few seconds is
// answered 408 and dropped; one that is in goes on to the services behind, which listen on a local socket in a private
// folder, and their answer comes back the same way.
class RequestGate
{
public:
    static constexpr std::chrono::seconds Patience{5};

    // Listens on host:port (any free port for 0); throws when it cannot.
    RequestGate(const std::string& host, int port, std::filesystem::path inner, std::size_t largestBody);
    ~RequestGate();

    int Port() const { return _Port; }

private:
    void Run();
    void Relay(int client, std::string request);

    std::filesystem::path _Inner;
    std::size_t _LargestBody;
    int _Listener = -1;
    int _Port = 0;
    int _Wake[2] = {-1, -1};
    std::atomic<bool> _Stopping = false;
    std::mutex _Turn;
    std::condition_variable _RelayEnded;
    int _Relays = 0;
    std::jthread _Thread;
};
}
