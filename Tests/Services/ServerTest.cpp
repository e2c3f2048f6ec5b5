/*
 * Exercises the online services over real HTTP, against a server that runs inside the test process
 * on a temporary data folder. Requests go through the fixture's Ask, which gives back a status and
 * parsed JSON, and rules about files are checked in the folder itself. The server takes its time
 * from the fixture, so a test moves the clock by adding to Now. Restart builds a new server on the
 * same folder, so what is still known afterwards must have come from disk. Raw sockets and a
 * second database connection create the slow and the contended cases.
 */
#include "ServicesFixture.h"

#include "Apps/Services/Server/Database.h"
#include "Apps/Services/Server/RequestGate.h"
#include "Engine/Core/Files.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Lanternfold
{
namespace
{
using testing::ElementsAre;

TEST(Server, KeysArePrivateLastAndOpenOnlyTheirOwnService)
{
    LocalServices services;
    // The keys are read before the restart, so the 200 below also shows that a restart keeps the
    // stored keys instead of making new ones.
    const auto before = services.Deployment();
    services.Restart();
    const std::string shopKey = before.at("Services.Shop.ApiKey");

    EXPECT_EQ(services.Ask("GET", "/shop/items", nullptr, shopKey).first, 200);
    EXPECT_EQ(services.Ask("GET", "/admin/version", nullptr, shopKey).first, 403);
    // Passing a string engages the optional, so Ask does not fill in the right key for the path.
    const auto [status, body] = services.Ask("GET", "/shop/items", nullptr, "");
    EXPECT_EQ(status, 403);
    EXPECT_TRUE(body.contains("errorCode") && body.contains("message"));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(services.Folder / "services/keys.json").permissions(),
              perms::owner_read | perms::owner_write);
}

// A folder that others may look into already, as --data can name: what the services keep there is still the user's,
// also a database that an earlier version left open to others.
TEST(Server, KeepsItsFilesPrivateInAFolderThatIsNot)
{
    namespace fs = std::filesystem;
    const LocalServices services;
    const fs::path folder = services.Folder / "shared";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    // The first start creates both files. The database is then opened to others, so the second
    // start has to take that permission away again.
    for (int start = 0; start < 2; ++start)
    {
        // The server lives for one round only, so the second start meets the files with no other
        // server running on them.
        const Services::Server server({.DataFolder = folder, .ContentFolder = DesktopPlatform::FindContent()});
        for (const char* file : {"services.db", "keys.json"})
            EXPECT_EQ(fs::status(folder / file).permissions(), fs::perms::owner_read | fs::perms::owner_write)
                << file << ", start " << start;
        fs::permissions(folder / "services.db", fs::perms::others_read, fs::perm_options::add);
    }
}

TEST(Server, ASignInAlwaysLeadsToItsOwnPlayer)
{
    LocalServices services;
    const std::string owl = services.PlayerOf("owl");
    const std::string fox = services.PlayerOf("fox");
    // The sign-ins come before the restart, so finding the same owl afterwards depends on what was
    // stored.
    services.Restart();
    const Json foxToken = {{"token", "local-account-fox"}, {"provider", "FACEBOOK"}};
    // A token that belongs to the fox, sent together with the owl's id: the id alone must not
    // decide who is signed in.
    Json foxTokenAsOwl = foxToken;
    foxTokenAsOwl["id"] = owl;

    EXPECT_EQ(services.PlayerOf("owl"), owl);
    EXPECT_NE(fox, owl);
    // The owl's account under the other provider must not lead to the owl. A refusal without an id
    // passes too, because reading an absent key from this temporary object gives null.
    EXPECT_NE(services.Ask("POST", "/user/auth", {{"token", "local-account-owl"}, {"provider", "GOOGLE"}}).second["id"],
              owl);
    EXPECT_EQ(services.Ask("POST", "/user/auth", foxTokenAsOwl).first, 401);
    EXPECT_EQ(services.Ask("POST", "/user/" + owl + "/social", foxToken).first, 409);
    // The quote has to be taken as part of a plain id, which no player has, so the answer is 404
    // and not somebody's account.
    EXPECT_EQ(services.Ask("POST", "/user/auth", {{"id", "' OR 1=1 --"}}).first, 404);
    EXPECT_EQ(services.Ask("POST", "/user/auth", {{"id", 7}}).first, 400);
    EXPECT_EQ(services.Ask("POST", "/user/auth", Json::array()).first, 400);
    // Searches the raw bytes of the database file, so an account token stored there as readable
    // text fails the test.
    EXPECT_THAT(*Files::Read(services.Folder / "services/services.db"),
                testing::Not(testing::HasSubstr("local-account")));
}

TEST(Server, UpdateTimesRiseWhateverTheClockDoes)
{
    LocalServices services;
    const std::string path = "/user/" + services.PlayerOf("owl") + "/progress";
    EXPECT_EQ(services.Ask("GET", path + "?onlyUpdatedAt=true").first, 404);

    std::int64_t last = 0;
    // The clock stands still for the first two saves and goes back an hour for the third, yet each
    // save needs a later time than the one before.
    for (const int jump : {0, 0, -3600})
    {
        services.Now += jump;
        const std::int64_t time =
            services.Ask("POST", path, {{"progress", ToText(jump)}, {"version", 1}}).second.at("updatedAt");
        // std::exchange stores the new time in last and hands back the old one, so each round
        // compares with the round before and the first with 0. After the loop, last holds the time
        // of the final save.
        EXPECT_GT(time, std::exchange(last, time));
    }
    EXPECT_EQ(services.Ask("GET", path + "?onlyUpdatedAt=true").second, Json({{"updatedAt", last}}));
    EXPECT_EQ(services.Ask("GET", path).second["progress"], "-3600");
}

TEST(Server, LeaderboardsKeepEachPlayersBestOfThePeriod)
{
    constexpr int Day = 86400;
    LocalServices services;
    const auto post = [&](const std::string& account, int score) {
        services.Ask("POST", "/statistic/leaderboard",
                     {{"id", "daily_challenge_base"},
                      {"playerId", services.PlayerOf(account)},
                      {"region", ""},
                      {"score", score}});
    };
    // The first two rows, then the cat's place.
    const auto board = [&](const std::string& range) {
        Json answer = services
                          .Ask("GET", "/statistic/leaderboard?id=daily_challenge_base&top=2&region=&playerId=" +
                                          services.PlayerOf("cat") + "&range=" + range)
                          .second;
        std::vector<std::string> lines;
        for (Json& row : answer["top"])
            lines.push_back(row["user"]["name"].get<std::string>() + " " + row["score"].dump());
        // The place counts from 0, and -1 means that the cat has no score in the period.
        lines.push_back(answer["currentUserPlace"].dump());
        return lines;
    };

    // The fox's later 100 must not replace its 500. The owl and the cat tie at 300, and the owl,
    // who got there first, stays ahead even after posting 300 again. That leaves the cat third, at
    // place 2.
    post("owl", 300);
    post("fox", 500);
    post("cat", 300);
    post("fox", 100);
    post("owl", 300);
    EXPECT_THAT(board("DAY"), ElementsAre("Red Fox 500", "Night Owl 300", "2"));

    // From Monday 2 March to Sunday 8 March: a new day in the same week. The day's board has only
    // the owl's 200, while the week's board still has its 300.
    services.Now += 6 * Day;
    post("owl", 200);
    EXPECT_THAT(board("DAY"), ElementsAre("Night Owl 200", "-1"));
    EXPECT_THAT(board("WEEK"), ElementsAre("Red Fox 500", "Night Owl 300", "2"));

    // Monday 9 March starts a new week, so only the cat's 400 counts there. In the month it
    // replaces the cat's 300 and passes the owl, which puts the cat at place 1.
    services.Now += Day;
    post("cat", 400);
    EXPECT_THAT(board("WEEK"), ElementsAre("Dock Cat 400", "0"));
    EXPECT_THAT(board("MONTH"), ElementsAre("Red Fox 500", "Dock Cat 400", "1"));
    // 23 days after 9 March is 1 April, so the month's board has no rows and only the cat's -1 is
    // left.
    services.Now += 23 * Day;
    EXPECT_THAT(board("MONTH"), ElementsAre("-1"));
}

TEST(Server, RefusesValuesThatItCannotKeepAsTheyCame)
{
    LocalServices services;
    const std::string owl = "/user/" + services.PlayerOf("owl");
    // Something valid is stored first, so that the end of the test can show that no refused
    // request overwrote it.
    ASSERT_EQ(services.Ask("POST", owl + "/progress", {{"progress", "copy"}, {"version", 1}}).first, 200);
    const auto score = [&](const Json& value) {
        return Json{
            {"id", "daily_challenge_base"}, {"playerId", services.PlayerOf("owl")}, {"region", ""}, {"score", value}};
    };
    struct Case
    {
        std::string Path;
        Json Body;
    };
    // The numbers lie just outside what can be kept: 2147483648 and -2147483649 are one step
    // beyond a signed 32-bit integer, and 1 << 63 is one more than the largest signed 64-bit
    // value. The version made from -1 is the largest unsigned 64-bit value. The other two cases
    // lack a progress or send an empty one.
    for (const auto& [path, body] : std::vector<Case>{
             {owl + "/edit", {{"level", 2147483648}}},
             {owl + "/edit", {{"avatarIndex", -2147483649}}},
             {owl + "/progress", {{"progress", "other"}, {"version", std::uint64_t(-1)}}},
             {owl + "/progress", {{"version", 1}}},
             {owl + "/progress", {{"progress", ""}, {"version", 1}}},
             {"/statistic/leaderboard", score(std::uint64_t(1) << 63)},
         })
        EXPECT_EQ(services.Ask("POST", path, body).first, 400) << path << " " << body;

    EXPECT_EQ(services.Ask("GET", owl + "/progress").second.at("progress"), "copy");
    EXPECT_EQ(services.Ask("GET", owl).second.at("level"), 1);
    // The same body with an ordinary score is accepted, so the refusal above was about the value
    // and not about the rest of the request.
    EXPECT_EQ(services.Ask("POST", "/statistic/leaderboard", score(9)).first, 200);
}

// The same local account under the other provider would be a second player with the first one's name and picture.
TEST(Server, ALocalAccountSignsInUnderOneProviderOnly)
{
    LocalServices services;
    const std::string owl = services.PlayerOf("owl");
    const Json asGoogle = {{"token", "local-account-owl"}, {"provider", "GOOGLE"}};
    EXPECT_EQ(services.Ask("POST", "/user/auth", asGoogle).first, 409);
    // A sign-in without a token makes a guest, who then tries to reach the account by binding it
    // instead of signing in.
    const std::string guest = services.Ask("POST", "/user/auth", Json::object()).second.at("id");
    EXPECT_EQ(services.Ask("POST", "/user/" + guest + "/social", asGoogle).first, 409);
    // The refused binding must leave the guest as it was, without the account's name.
    EXPECT_EQ(services.Ask("GET", "/user/" + guest).second.at("name"), "");
    EXPECT_EQ(services.PlayerOf("owl"), owl);
}

TEST(Server, DoesNotStartWithAnEmptyKey)
{
    LocalServices services;
    const auto keys = services.Folder / "services/keys.json";
    Json stored = Json::parse(*Files::Read(keys));
    stored["Statistic"] = "";
    Files::WriteAtomically(keys, stored.dump());
    // Restart must throw; if it returns, ADD_FAILURE marks the test as failed. The message has to
    // name both the file and the service, so that the user knows which entry to mend.
    try
    {
        services.Restart();
        ADD_FAILURE() << "started";
    }
    catch (const std::runtime_error& refusal)
    {
        EXPECT_THAT(refusal.what(), testing::HasSubstr(keys.string()));
        EXPECT_THAT(refusal.what(), testing::HasSubstr("Statistic"));
    }
}

// Clients that send a byte of their head now and then, as a slow or hostile one does.
class SlowClient
{
public:
    explicit SlowClient(const std::string& baseUri) : _Socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        // Takes the digits after the last colon. std::stoi stops at the first character that is no
        // digit, so "8080/prod" gives 8080.
        const int port = std::stoi(baseUri.substr(baseUri.rfind(':') + 1));
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connect(_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    ~SlowClient() { close(_Socket); }

    // Whether the server still listens.
    bool SendByte() { return send(_Socket, _Head.data() + std::min(_Sent++, _Head.size() - 1), 1, MSG_NOSIGNAL) == 1; }
    // Reads what has already arrived, up to 511 bytes, without waiting. Nothing received gives an
    // empty string.
    std::string Answer()
    {
        char buffer[512] = {};
        const ssize_t received = recv(_Socket, buffer, sizeof buffer - 1, MSG_DONTWAIT);
        return received > 0 ? std::string(buffer, std::size_t(received)) : "";
    }

private:
    int _Socket;
    // The head has no closing blank line, so the request is never complete. Once all of it is
    // sent, SendByte repeats the last character, which only makes the padding header longer.
    std::string _Head = "GET /prod/admin/version HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: ";
    std::size_t _Sent = 0;
};

TEST(Server, SlowClientsAreDroppedAndHoldUpNobody)
{
    LocalServices services;
    std::vector<std::unique_ptr<SlowClient>> slow;
    for (int client = 0; client < 8; ++client)
        slow.push_back(std::make_unique<SlowClient>(services.BaseUri()));

    std::atomic<bool> stop = false;
    // Gives every client one byte each half second, so none of them ever falls quite silent. A
    // limit on silence alone would not catch them.
    std::jthread dribble([&] {
        while (!stop)
        {
            for (const auto& client : slow)
                client->SendByte();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // Eight unfinished requests are open by now, and an ordinary one must still be answered within
    // three seconds.
    EXPECT_EQ(services.Ask("GET", "/admin/version", nullptr, {}, std::chrono::seconds(3)).first, 200);

    std::this_thread::sleep_for(Services::RequestGate::Patience + std::chrono::seconds(1));
    stop = true;
    // The thread is joined before the answers are read, so the sockets and their counters are used
    // by one thread at a time.
    dribble.join();
    for (const auto& client : slow)
        EXPECT_THAT(client->Answer(), testing::StartsWith("HTTP/1.1 408"));
}

// Another game's services hold the database for longer than a write used to wait.
TEST(Server, AWriteWaitsWhileAnotherServerHoldsTheDatabase)
{
    LocalServices services;
    const std::string owl = "/user/" + services.PlayerOf("owl");
    // A second connection to the same file plays the part of the other server.
    Services::Database other(services.Folder / "services/services.db");
    std::atomic<bool> holding = false;
    std::jthread neighbour([&] {
        other.Transaction([&] {
            other.Run("UPDATE users SET nickname = 'neighbour'");
            // Set after the update and inside the transaction, so the write lock is already held
            // when the test goes on.
            holding = true;
            std::this_thread::sleep_for(std::chrono::seconds(6));
        });
    });
    while (!holding)
        std::this_thread::yield();
    // The lock is held for six seconds, longer than Ask's default patience of five, so this
    // request gets thirty.
    EXPECT_EQ(services.Ask("POST", owl + "/edit", {{"level", 7}}, {}, std::chrono::seconds(30)).first, 200);
    EXPECT_EQ(services.Ask("GET", owl).second.at("level"), 7);
}
}
}
