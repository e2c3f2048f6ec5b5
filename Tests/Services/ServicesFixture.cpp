/*
 * Runs the servers and the game that the service tests share. LocalServices keeps the real server
 * in this process on a temporary folder and talks to it over HTTP, while ServicesProgram starts
 * the separate program and announces it through an environment variable. CannedServer and
 * SilentServer stand at the other end when a test needs a fixed answer or none. Their settings
 * maps use the same key names, so an OnlineGame can be pointed at any address that has been put
 * into such a map.
 */
#include "ServicesFixture.h"

#include "Engine/Core/Files.h"
#include "Scenes/Game.h"
#include "Scenes/Kit/Stage.h"
#include "Scenes/Services/Services.h"
#include "Scenes/UI/TopBar.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Services/Account/ProfileManager.h"
#include "Scripts/UI/Dialogs/UIManager.h"

#include <csignal>
#include <httplib.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Lanternfold
{
namespace
{
// Each name serves three ways: in the settings keys, in the lookup of API keys, and, without
// regard to case, as the first part of a request's path.
constexpr const char* ServiceNames[] = {"User", "Statistic", "Shop", "Lobby", "Admin"};

std::filesystem::path MakeFolder()
{
    // mkdtemp replaces the six X in place, so the template has to be a writable string.
    std::string name = std::filesystem::temp_directory_path() / "lanternfold-services-XXXXXX";
    return mkdtemp(name.data());
}

void StartWithBareLobby()
{
    StartGame();
    SceneManager::Register(SceneName::Lobby, [](Node root) {
        const Kit::Stage stage = Kit::BuildStage(root);
        BuildTopBar(stage);
        BuildInviteFriends(stage.Popups);
    });
}

// Runs before the TestRun base is built, since the start function must be in the options by then.
// The other options pass through unchanged.
HarnessOptions WithBareLobby(HarnessOptions options)
{
    options.Start = StartWithBareLobby;
    return options;
}
}

LocalServices::LocalServices() : Folder(MakeFolder())
{
    Restart();
}

LocalServices::~LocalServices()
{
    // The server goes first, because it works in the folder that the next line deletes.
    _Server.reset();
    std::filesystem::remove_all(Folder);
}

void LocalServices::Restart()
{
    // Reads Now at each call, so a test can move the clock of a running server without restarting
    // it.
    const auto clock = [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now)); };
    // emplace destroys the running server before it builds the next one, so two never share the
    // folder. If the new one throws, the optional stays empty.
    _Server.emplace(Services::ServerOptions{
        .DataFolder = Folder / "services", .ContentFolder = DesktopPlatform::FindContent(), .Clock = clock});
}

std::pair<int, Json> LocalServices::Ask(const std::string& method, const std::string& path, const Json& body,
                                        std::optional<std::string> key, std::chrono::seconds patience) const
{
    // Looks for a key only if the caller gave none. "/user/auth" starts with "/USER" once both are
    // in capitals, so it gets the User key. A path that fits no service is sent with an empty key.
    for (const std::string name : ServiceNames)
        if (!key && ToUpper(path).starts_with("/" + ToUpper(name)))
            key = _Server->ApiKey(name);

    httplib::Request request;
    request.method = method;
    request.path = "/prod" + path;
    request.headers = {{"x-api-key", key.value_or("")}, {"Content-Type", "application/json"}};
    request.body = body.is_null() ? "" : body.dump();
    // The client takes only scheme, host and port, so the "/prod" of the base address is removed
    // here; the request path above carries it instead.
    httplib::Client client(ReplaceAll(_Server->BaseUri(), "/prod", ""));
    client.set_read_timeout(patience);
    const auto answer = client.send(request);
    // A body that is not JSON makes the parse throw, so a test fails there and does not mistake it
    // for an answer.
    return answer ? std::pair(answer->status, Json::parse(answer->body)) : std::pair(0, Json());
}

// Signing in creates the player the first time and finds the same one later. A refusal has no id,
// so at() throws.
std::string LocalServices::PlayerOf(const std::string& account) const
{
    return Ask("POST", "/user/auth", {{"token", "local-account-" + account}, {"provider", "FACEBOOK"}}).second.at("id");
}

Settings LocalServices::Deployment() const
{
    Settings settings;
    for (const std::string name : ServiceNames)
    {
        settings["Services." + name + ".BaseUri"] = _Server->BaseUri();
        settings["Services." + name + ".ApiKey"] = _Server->ApiKey(name);
    }
    return settings;
}

// The members are initialised in the order of their declaration: OwnsFolder looks at the argument
// before Folder moves it away, and Connection is built from the finished Folder.
ServicesProgram::ServicesProgram(std::filesystem::path folder)
    : OwnsFolder(folder.empty()), Folder(OwnsFolder ? MakeFolder() : std::move(folder))
{
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../lanternfold-services";
    const std::string data = Folder;
    const char* const arguments[] = {program.c_str(), "--with-parent", "--data", data.c_str(), nullptr};
    pid_t process = 0;
    if (posix_spawn(&process, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("cannot start " + program);
    _Process = process;
    // The connection file is the sign that the program is ready. waitpid with WNOHANG gives 0
    // while the process runs; anything else means that it has ended, and waiting on would never
    // finish.
    for (int status = 0; !std::filesystem::exists(Connection); std::this_thread::yield())
        if (waitpid(process, &status, WNOHANG) != 0)
        {
            _Process = 0;
            throw std::runtime_error("lanternfold-services ended before it listened");
        }
    setenv("LANTERNFOLD_SERVICES", Connection.c_str(), 1);
}

ServicesProgram::~ServicesProgram()
{
    Stop();
    if (OwnsFolder)
        std::filesystem::remove_all(Folder);
}

int ServicesProgram::Stop()
{
    // Taking the number out makes a second call harmless: a test may stop the program itself, and
    // the destructor's call then returns -1.
    const pid_t process = std::exchange(_Process, 0);
    if (process == 0)
        return -1;
    unsetenv("LANTERNFOLD_SERVICES");
    int status = -1;
    kill(process, SIGTERM);
    // Waits for the end, so the folder is deleted only after the program is gone. The status is
    // the raw one from waitpid: exit code 0 gives 0, but exit code 3 gives 768.
    waitpid(process, &status, 0);
    return status;
}

CannedServer::CannedServer() : _Http(std::make_unique<httplib::Server>())
{
    const httplib::Server::Handler handler = [this](const httplib::Request& request, httplib::Response& response) {
        // Handlers run on the server's threads while the test changes the answer or reads the
        // requests, so _Answer and _Requests are touched only under this lock.
        const std::scoped_lock lock(_Turn);
        _Requests.push_back(
            {request.method + " " + request.target, request.body, request.get_header_value("x-api-key")});
        response.status = _Answer.first;
        response.set_content(_Answer.second, "text/plain");
    };
    _Http->Get(".*", handler)
        .Post(".*", handler)
        .Delete(".*", handler)
        .set_keep_alive_max_count(1)
        .set_tcp_nodelay(true);
    // Binding comes before the thread starts, so the port that the system chose is known and the
    // address is complete.
    _BaseUri = Format("http://127.0.0.1:{0}", _Http->bind_to_any_port("127.0.0.1"));
    _Listener = std::jthread([this] { _Http->listen_after_bind(); });
    // The destructor's stop() works only on a server that is running, so construction ends only
    // once it is.
    while (!_Http->is_running())
        std::this_thread::yield();
}

CannedServer::~CannedServer()
{
    // Makes listen_after_bind return. Without it, the join of _Listener would wait for ever.
    _Http->stop();
}

void CannedServer::Answer(int status, std::string body)
{
    const std::scoped_lock lock(_Turn);
    _Answer = {status, std::move(body)};
}

std::vector<CannedServer::Request> CannedServer::Requests() const
{
    const std::scoped_lock lock(_Turn);
    return _Requests;
}

Settings CannedServer::Deployment() const
{
    return ServicesAt(_BaseUri);
}

Settings ServicesAt(const std::string& baseUri)
{
    Settings settings;
    for (const std::string name : ServiceNames)
    {
        settings["Services." + name + ".BaseUri"] = baseUri;
        // A key such as "Shop-key" lets a test see from a remembered request which service the
        // game meant to reach.
        settings["Services." + name + ".ApiKey"] = name + "-key";
    }
    return settings;
}

SilentServer::SilentServer() : _Socket(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 lets the system choose, and getsockname then writes the chosen port into address.
    // With no call to accept, the system still completes connections from the queue, so a client
    // connects and waits in vain.
    EXPECT_TRUE(bind(_Socket, generic, length) == 0 && listen(_Socket, 8) == 0 &&
                getsockname(_Socket, generic, &length) == 0);
    _BaseUri = Format("http://127.0.0.1:{0}", ntohs(address.sin_port));
}

SilentServer::~SilentServer()
{
    close(_Socket);
}

OnlineGame::OnlineGame(Settings deployment, std::filesystem::path dataFolder)
    : OnlineGame(HarnessOptions{.DataFolder = std::move(dataFolder), .Deployment = std::move(deployment)})
{
}

OnlineGame::OnlineGame(HarnessOptions options) : TestRun(WithBareLobby(std::move(options)))
{
    // A constructor cannot use the ASSERT macros, which return from the function, so a lobby that
    // does not come up is recorded and the test goes on.
    EXPECT_TRUE(ReachLobby());
}

void OnlineGame::Relaunch()
{
    Launch();
    EXPECT_TRUE(ReachLobby());
}

bool OnlineGame::ReachLobby(double seconds)
{
    return WaitUntil(
        [] {
            return SceneManager::IsOpen(SceneName::Lobby) && !SceneManager::IsLoadPending() && !UIManager::Blocked();
        },
        seconds);
}

bool OnlineGame::Choose(const std::string& control)
{
    Step();
    // Gives up after five seconds without tapping, so false can mean that the control never came
    // or that the tap failed.
    return WaitUntil([&] { return FindControl(control).has_value(); }, 5) && TapControl(control);
}

std::string OnlineGame::BindFacebook(const std::string& account)
{
    std::optional<std::string> result;
    const Referable listener;
    // The callback writes to result by reference; result is declared before listener and so
    // outlives it.
    ProfileManager::BindFacebookEvent.Add(&listener, [&](const std::string& error, const UserDTO*) { result = error; });
    ProfileManager::Instance->BindFacebook();
    EXPECT_TRUE(Choose(account));
    WaitUntil([&] { return result.has_value(); });
    Wait(1);
    return result.value_or("no answer");
}

std::vector<Json> OnlineGame::Reports(const std::string& sink, const std::string& event) const
{
    std::vector<Json> reports;
    // A missing file counts as empty. An empty line becomes an empty object, which the sink test
    // turns away before the event is looked up; looking up an absent key in a const object is not
    // allowed.
    for (const std::string& line : Split(Files::Read(DataFolder() / "analytics.jsonl").value_or(""), '\n'))
        if (const Json report = line.empty() ? Json::object() : Json::parse(line);
            report.value("sink", "") == sink && report["event"] == event)
            reports.push_back(report);
    return reports;
}
}
