/*
 * Puts the services together and runs them as one HTTP server behind the gate. State builds the
 * database, the catalogue, the gate and the services in the order its fields are declared; the
 * Server constructor then registers the endpoints, binds the inner socket and starts the listening
 * thread. A request passes the gate, reaches a worker, and goes through Answer, which checks the
 * key, builds a Call and runs the endpoint inside a database transaction. Stopping goes the other
 * way, with the HTTP server first.
 */
#include "Apps/Services/Server/Server.h"

#include "Apps/Services/Server/Catalogue.h"
#include "Apps/Services/Server/LobbyService.h"
#include "Apps/Services/Server/RequestGate.h"
#include "Apps/Services/Server/Secrets.h"
#include "Apps/Services/Server/ShopService.h"
#include "Apps/Services/Server/StatisticService.h"

#include <fmt/format.h>
#include <httplib.h>

#include <fstream>
#include <regex>
#include <thread>

namespace Lanternfold::Services
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* Host = "127.0.0.1";
constexpr const char* Stage = "/prod";
constexpr std::size_t KeyLength = 40;
// 4 MiB, given both to the gate, for the body, and to the HTTP server behind it.
constexpr std::size_t LargestRequest = 4 << 20;
constexpr std::size_t Workers = 4;

std::string ReadFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("Cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

Json ReadJson(const fs::path& file)
{
    // The parser's own message would quote the file, which may hold keys.
    Json json = Json::parse(ReadFile(file), nullptr, false);
    if (json.is_discarded())
        throw std::runtime_error(file.string() + " is not valid JSON");
    return json;
}

const fs::path& MakePrivateFolder(const fs::path& folder)
{
    // True only when a folder was made, so one that existed before keeps its permissions.
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

constexpr const char* ServiceNames[] = {"User", "Statistic", "Shop", "Lobby", "Admin"};

// An empty key would let any request in.
Json LoadOrMakeKeys(const fs::path& file)
{
    // An existing file must hold a key for each service; one with a gap stops the start instead of
    // being filled in, and is left as it is.
    if (fs::exists(file))
    {
        Json keys = ReadJson(file);
        for (const char* service : ServiceNames)
            if (!keys.is_object() || !keys.contains(service) || !keys[service].is_string() ||
                keys[service].get_ref<const std::string&>().empty())
                throw std::runtime_error(fmt::format("{} has no key for the {} service", file.string(), service));
        return keys;
    }
    Json keys;
    for (const char* service : ServiceNames)
        keys[service] = Secrets::RandomKey(KeyLength);
    // Written before the keys are used, so that the next start finds the same ones.
    Secrets::WritePrivateFile(file, keys.dump(2) + "\n");
    return keys;
}

// The services answer behind the gate, on a socket in a folder that only this user can reach, for as long as they run.
struct InnerFolder
{
    InnerFolder()
    {
        std::string name = fs::temp_directory_path() / "lanternfold-services-XXXXXX";
        // mkdtemp replaces the X's in name itself and makes the folder with access for its owner
        // alone.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("Cannot make a folder for the services' socket");
        Path = name;
    }
    InnerFolder(const InnerFolder&) = delete;
    ~InnerFolder()
    {
        // Removal may fail, but an exception must not leave a destructor, so the error is taken
        // here and dropped.
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }

    fs::path Socket() const { return Path / "services.sock"; }

    fs::path Path;
};

void Reply(httplib::Response& response, int status, const Json& body)
{
    response.status = status;
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw on it.
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

void Refuse(httplib::Response& response, const Refusal& refusal)
{
    Reply(response, refusal.Status, {{"errorCode", refusal.Code}, {"message", refusal.what()}});
}
}

// Everything the running server owns. Fields are built from top to bottom and destroyed from
// bottom to top, so their order matters: Store needs Options, Gate needs the path from Inner,
// BaseUri needs the port Gate got, and the services hold references to Store and Users.
struct Server::State
{
    explicit State(ServerOptions options)
        : Options(std::move(options)),
          Store(Secrets::MakePrivateFile(MakePrivateFolder(Options.DataFolder) / "services.db")),
          Catalogue(ReadJson(Options.ContentFolder / "Config/WebServices.json")),
          Accounts(ReadJson(Options.ContentFolder / "Config/LocalAccounts.json")),
          Gate(Host, Options.Port, Inner.Socket(), LargestRequest),
          BaseUri(fmt::format("http://{}:{}{}", Host, Gate.Port(), Stage)), Users(Store, Accounts, BaseUri),
          Statistic(Store, Users, Catalogue.at("Metrics")), Shop(Store, Users, Catalogue.at("Shop")),
          Lobby(Store, Users, Catalogue.at("Lobby"))
    {
        // The database's lock keeps two first runs from making different keys.
        Store.Transaction([this] { Keys = LoadOrMakeKeys(Options.DataFolder / "keys.json"); });
    }

    // Registers the endpoints of one service under its key. Keys must be loaded by now, as a name
    // without a key makes at throw.
    void Serve(const std::string& service, const std::vector<Endpoint>& endpoints)
    {
        const std::string keyDigest = Secrets::Digest(Keys.at(service).get<std::string>());
        for (const Endpoint& endpoint : endpoints)
        {
            // "/lobby/user/{player}/news" becomes "/prod/lobby/user/([^/]{1,64})/news": an id has
            // 1 to 64 characters and cannot contain a slash.
            const std::string pattern =
                Stage + std::regex_replace(endpoint.Path, std::regex(R"(\{player\})"), "([^/]{1,64})");
            // The endpoint and the digest are copied into the handler, as both go out of scope
            // here; the State is only pointed to and must outlive Http's requests.
            const httplib::Server::Handler handler = std::bind_front(&State::Answer, this, endpoint, keyDigest);
            if (endpoint.Method == Method::Get)
                Http.Get(pattern, handler);
            else if (endpoint.Method == Method::Post)
                Http.Post(pattern, handler);
            else
                Http.Delete(pattern, handler);
        }
    }

    // Pictures are public, like those of any social network: the game fetches them without a key.
    void ServePictures()
    {
        for (const Json& account : Accounts)
        {
            // Read once at the start and kept in memory, so a missing picture stops the server
            // from starting rather than failing a later request.
            const std::string picture =
                ReadFile(Options.ContentFolder / (account.at("Picture").get<std::string>() + ".png"));
            Http.Get(fmt::format("{}/pictures/{}", Stage, account.at("ID").get<std::string>()),
                     [picture](const httplib::Request&, httplib::Response& response) {
                         response.set_content(picture, "image/png");
                     });
        }
    }

    // Runs on a worker thread for each request to a service's endpoint. Whatever goes wrong inside
    // becomes an error answer: a Refusal keeps its own status, and another exception becomes a
    // 500.
    void Answer(const Endpoint& endpoint, const std::string& keyDigest, const httplib::Request& request,
                httplib::Response& response)
    {
        try
        {
            // Comes before the body is parsed or the database is touched. A missing header reads
            // as empty text, whose digest is compared like any other.
            if (Secrets::Digest(request.get_header_value("x-api-key")) != keyDigest)
                throw Refusal(403, "FORBIDDEN", "The access key is missing or wrong");
            // matches[0] is the whole path, so the player id is matches[1], present only where the
            // pattern has a group. A body that cannot be parsed gives a discarded value instead of
            // an exception, and the object test below refuses it.
            const Call call{.PlayerID = request.matches.size() > 1 ? request.matches[1].str() : "",
                            .Query = request.params,
                            .Body = endpoint.Method == Method::Post ? Json::parse(request.body, nullptr, false)
                                                                    : Json::object(),
                            .Now = Options.Clock()};
            if (!call.Body.is_object())
                throw Refusal::BadRequest("The body must be a JSON object");
            // An exception from the endpoint passes through the transaction, which undoes its
            // writes, before it is caught below. The error answer then replaces whatever reply was
            // already set.
            Store.Transaction([&] { Reply(response, 200, endpoint.Answer(call)); });
        }
        catch (const Refusal& refusal)
        {
            Refuse(response, refusal);
        }
        catch (const std::exception& failure)
        {
            // The details go to the error output only; the client gets a general message.
            fmt::print(stderr, "lanternfold-services: {}: {}\n", endpoint.Path, failure.what());
            Refuse(response, {500, "INTERNAL", "The service failed to answer"});
        }
    }

    ServerOptions Options;
    Database Store;
    Json Catalogue;
    Json Accounts;
    Json Keys;
    httplib::Server Http;
    // Declared before Gate so that it is destroyed after it: the gate's destructor waits for its
    // relays, which may still connect to the socket in this folder.
    InnerFolder Inner;
    RequestGate Gate;
    std::string BaseUri;
    UserService Users;
    StatisticService Statistic;
    ShopService Shop;
    LobbyService Lobby;
    // Last, so that it is destroyed and joined first, while Http and the services its thread uses
    // still exist.
    std::jthread Listener;
};

Server::Server(ServerOptions options) : _State(std::make_unique<State>(std::move(options)))
{
    State& state = *_State;
    state.Serve("User", state.Users.Endpoints());
    state.Serve("Statistic", state.Statistic.Endpoints());
    state.Serve("Shop", state.Shop.Endpoints());
    state.Serve("Lobby", state.Lobby.Endpoints());
    state.Serve("Admin",
                {Fixed("/admin/version", {{"supportedClientVersions", state.Catalogue.at("ClientVersions")}})});
    state.ServePictures();

    httplib::Server& http = state.Http;
    // The HTTP server takes ownership of the pool and deletes it when listening ends.
    http.new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    http.set_payload_max_length(LargestRequest);
    http.set_keep_alive_max_count(1); // an idle connection would hold a worker, and delay stopping
    http.set_tcp_nodelay(true);
    // The library calls this for error statuses, including those set by Answer; these already have
    // a body and are left alone, so only the library's own errors, such as an unknown path, are
    // filled in.
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty())
            Refuse(response, response.status == 404
                                 ? Refusal::NotFound("There is no such endpoint")
                                 : Refusal(response.status, "BAD_REQUEST", "The request cannot be read"));
    });

    // The port means nothing to a local socket, but 0 would ask for a free one, which a local socket cannot tell.
    http.set_address_family(AF_UNIX);
    if (!http.bind_to_port(state.Inner.Socket(), 80))
        throw std::runtime_error("Cannot open the services' socket");
    // Binding was done above on this thread, so a failure there reaches the caller as an
    // exception.
    state.Listener = std::jthread([&http] { http.listen_after_bind(); });
    // Until it runs, the server would not hear a request to stop.
    while (!http.is_running())
        std::this_thread::yield();
}

Server::~Server()
{
    // Makes listen_after_bind return; without it, joining the listening thread while State is
    // destroyed would not end.
    _State->Http.stop();
}

const std::string& Server::BaseUri() const
{
    return _State->BaseUri;
}

std::string Server::ApiKey(const std::string& service) const
{
    // An unknown service name throws, as at does not add a missing key.
    return _State->Keys.at(service);
}
}
