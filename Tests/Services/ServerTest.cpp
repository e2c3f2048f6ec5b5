#include "ServicesFixture.h"

#include "Engine/Core/Files.h"

namespace Lanternfold
{
namespace
{
using testing::ElementsAre;

TEST(Server, KeysArePrivateLastAndOpenOnlyTheirOwnService)
{
    LocalServices services;
    const auto before = services.Deployment();
    services.Restart();
    const std::string shopKey = before.at("Services.Shop.ApiKey");

    EXPECT_EQ(services.Ask("GET", "/shop/items", nullptr, shopKey).first, 200);
    EXPECT_EQ(services.Ask("GET", "/admin/version", nullptr, shopKey).first, 403);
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
    for (int start = 0; start < 2; ++start)
    {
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
    services.Restart();
    const Json foxToken = {{"token", "local-account-fox"}, {"provider", "FACEBOOK"}};
    Json foxTokenAsOwl = foxToken;
    foxTokenAsOwl["id"] = owl;

    EXPECT_EQ(services.PlayerOf("owl"), owl);
    EXPECT_NE(fox, owl);
    EXPECT_NE(services.Ask("POST", "/user/auth", {{"token", "local-account-owl"}, {"provider", "GOOGLE"}}).second["id"],
              owl);
    EXPECT_EQ(services.Ask("POST", "/user/auth", foxTokenAsOwl).first, 401);
    EXPECT_EQ(services.Ask("POST", "/user/" + owl + "/social", foxToken).first, 409);
    EXPECT_EQ(services.Ask("POST", "/user/auth", {{"id", "' OR 1=1 --"}}).first, 404);
    EXPECT_EQ(services.Ask("POST", "/user/auth", {{"id", 7}}).first, 400);
    EXPECT_EQ(services.Ask("POST", "/user/auth", Json::array()).first, 400);
    EXPECT_THAT(*Files::Read(services.Folder / "services/services.db"),
                testing::Not(testing::HasSubstr("local-account")));
}

TEST(Server, UpdateTimesRiseWhateverTheClockDoes)
{
    LocalServices services;
    const std::string path = "/user/" + services.PlayerOf("owl") + "/progress";
    EXPECT_EQ(services.Ask("GET", path + "?onlyUpdatedAt=true").first, 404);

    std::int64_t last = 0;
    for (const int jump : {0, 0, -3600})
    {
        services.Now += jump;
        const std::int64_t time =
            services.Ask("POST", path, {{"progress", ToText(jump)}, {"version", 1}}).second.at("updatedAt");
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
        lines.push_back(answer["currentUserPlace"].dump());
        return lines;
    };

    post("owl", 300);
    post("fox", 500);
    post("cat", 300);
    post("fox", 100);
    post("owl", 300);
    EXPECT_THAT(board("DAY"), ElementsAre("Red Fox 500", "Night Owl 300", "2"));

    services.Now += 6 * Day;
    post("owl", 200);
    EXPECT_THAT(board("DAY"), ElementsAre("Night Owl 200", "-1"));
    EXPECT_THAT(board("WEEK"), ElementsAre("Red Fox 500", "Night Owl 300", "2"));

    services.Now += Day;
    post("cat", 400);
    EXPECT_THAT(board("WEEK"), ElementsAre("Dock Cat 400", "0"));
    EXPECT_THAT(board("MONTH"), ElementsAre("Red Fox 500", "Dock Cat 400", "1"));
    services.Now += 23 * Day;
    EXPECT_THAT(board("MONTH"), ElementsAre("-1"));
}
}
}
