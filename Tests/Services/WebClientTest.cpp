/*
 * Runs the web client inside a game that steps frames, and checks the requests that go out and the
 * events, sprites and screen texts that come back. The narrow tests answer from a CannedServer,
 * where the test picks status and body and can read the requests that arrived; the wider ones talk
 * to LocalServices, which keep state between calls. Either one is made before the OnlineGame,
 * because it supplies the game's deployment. Results come frames after a call, so the tests step
 * or wait before they look.
 */
#include "ServicesFixture.h"

#include "Scripts/Services/Account/AvatarManager.h"
#include "Scripts/Services/Account/ProfileManager.h"
#include "Scripts/Services/Leaderboard/WebLeaderboardManager.h"
#include "Scripts/Services/Web/LobbyServiceApiProvider.h"
#include "Scripts/Services/Web/ShopServiceApiProvider.h"
#include "Scripts/Services/Web/StatisticServiceApiProvider.h"
#include "Scripts/Services/Web/UserServiceApiProvider.h"
#include "Scripts/Services/Web/WebServicesManager.h"

namespace Lanternfold
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

// Whole requests are compared as text, so a changed field order, a dropped null or a different
// escape fails here.
TEST(WebClient, SpeaksTheWireFormAndLogsNoSecret)
{
    // Declared before the game and therefore destroyed after it, so the server outlives whatever
    // the game still has open.
    CannedServer server;
    OnlineGame game(server.Deployment());
    WebServicesManager::LogEnabled = true;
    // Gives the calls just made three frames to reach the server, then joins the newest request
    // into one line. A GET has an empty body, which is why the leaderboard line below ends in a
    // space.
    const auto sent = [&] {
        game.Step(3);
        const auto request = server.Requests().back();
        return Format("{0} {1} {2}", request.Key, request.Target, request.Body);
    };
    UserServiceApiProvider& user = *WebServicesManager::Instance->UserService;

    user.LoginWithId("u1");
    EXPECT_EQ(sent(), R"(User-key POST /user/auth {"id":"u1","token":null,"provider":null})");
    // The referral key appears in the body only for this call; the login above leaves the field
    // out, while id, token and provider are sent as null when they have no value.
    user.CreateGuestAccount("friend");
    EXPECT_EQ(sent(), R"(User-key POST /user/auth {"id":null,"token":null,"provider":null,"referralKey":"friend"})");
    // This id would change the path if it went out raw. The slash, space and question mark become
    // %2F, %20 and %3F, and the dots stay.
    user.BindSocial("../a b?", "GOOGLE", "hush");
    EXPECT_EQ(sent(), R"(User-key POST /user/..%2Fa%20b%3F/social {"token":"hush","provider":"GOOGLE"})");
    // Only level is given, yet the body carries the whole record, with values such as "guest" and
    // 0 in the other fields.
    user.SetCustomFields("u1", {.level = 4});
    EXPECT_EQ(
        sent(),
        R"(User-key POST /user/u1/edit {"nickname":"guest","image":"","subscriptionVIP":false,"level":4,"avatarIndex":0})");
    // Unescaped, this player id would add a second top parameter to the query. The empty region is
    // still sent, as "region=".
    WebServicesManager::Instance->StatisticService->GetLeaderboard("a-1&top=9", "daily_challenge_base", "", "WEEK",
                                                                   100);
    EXPECT_EQ(sent(),
              "Statistic-key GET "
              "/statistic/leaderboard?id=daily_challenge_base&top=100&region=&playerId=a-1%26top%3D9&range=WEEK ");

    std::string log;
    for (const LogLine& line : Log::Recent())
        log += line.Text;
    // The masked body must be found first: it proves that bodies are logged at all, so the absence
    // checked next means something. "-key" is the common end of both key values seen above.
    EXPECT_THAT(log, HasSubstr(R"({"token":"***","provider":"GOOGLE"})"));
    EXPECT_THAT(log, testing::Not(testing::AnyOf(HasSubstr("hush"), HasSubstr("-key"))));
}

TEST(WebClient, EveryAnswerEndsInExactlyOneEvent)
{
    CannedServer server;
    OnlineGame game(server.Deployment());
    UserServiceApiProvider& user = *WebServicesManager::Instance->UserService;
    // Both events write to one list, so a second event or the wrong one shows up just as a missing
    // one does.
    std::vector<std::string> heard;
    user.UserProgressTimestampReceivedEvent.Add([&](std::int64_t time) { heard.push_back("time " + ToText(time)); });
    user.UserProgressTimestampErrorEvent.Add([&](const std::string& error) { heard.push_back("error " + error); });

    // Status 200 needs a body with a numeric updatedAt; 404 counts as "nothing saved" and gives
    // time 0 whatever the body says. Any other status is an error, even 201. Its text is the JSON
    // message if there is one, else the plain body, while an HTML page or an object without a
    // message gives way to a general sentence with the status.
    const std::tuple<int, const char*, const char*> cases[] = {
        {200, R"({"updatedAt":1772445600123})", "time 1772445600123"},
        {404, "anything", "time 0"},
        {201, R"({"updatedAt":5})", "error The server answered with error 201."},
        {502, "<!DOCTYPE html><html><title>Bad Gateway</title></html>", "error The server answered with error 502."},
        {500, R"({"errorCode":"X","message":"Broken"})", "error Broken"},
        {403, "Go away", "error Go away"},
        {400, "[1]", "error [1]"},
        {200, "<html>", "error The server's answer cannot be read."},
        {200, "null", "error The server's answer cannot be read."},
        {200, R"({"updatedAt":"soon"})", "error The server's answer cannot be read."},
    };
    for (const auto& [status, body, expected] : cases)
    {
        server.Answer(status, body);
        user.GetUserProgressTimestamp("u1");
        game.Step(3);
        // The exchange empties the list for the next row, and ElementsAre with one value accepts
        // exactly one event.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(expected)) << status << " " << body;
    }
}

TEST(WebClient, ReadsLooseRecordsByTheirText)
{
    CannedServer server;
    OnlineGame game(server.Deployment());
    ShopServiceApiProvider& shop = *WebServicesManager::Instance->ShopService;
    LobbyServiceApiProvider& lobby = *WebServicesManager::Instance->LobbyService;
    std::vector<ShopItemDTO> items;
    std::vector<std::string> features;
    shop.ShopItemsReceivedEvent.Add([&](const auto& answer) { items = answer; });
    lobby.AvailableFeaturesReceivedEvent.Add([&](const auto& answer) { features = answer; });

    // Types differ from the record on purpose: the number 7 is read as the text "7", the text "12"
    // as a number and "True" as a flag. In the second item meta is no object and must come out
    // empty without costing the item.
    server.Answer(200, R"([{"id":7,"amount":"12","consumable":"True","priceUsd":null,"meta":{"n":3}},{"meta":5}])");
    shop.GetShopItems();
    game.Step(3);
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::tie(items[0].id, items[0].amount, items[0].consumable), std::tuple("7", 12, true));
    EXPECT_THAT(items[0].meta, ElementsAre(testing::Pair("n", "3")));
    EXPECT_TRUE(items[1].meta.empty());

    // One answer serves both calls. The shop wants an array, so this object must replace the two
    // earlier items with an empty list. The features are split at commas: empty pieces go, but the
    // space in " b" stays.
    server.Answer(200, R"({"availableFeatures":"a,, b,"})");
    shop.GetShopItems();
    lobby.GetAvailableFeatures();
    game.Step(3);
    EXPECT_TRUE(items.empty());
    EXPECT_THAT(features, ElementsAre("a", " b"));
}

TEST(Leaderboard, PostsATimeAndReportsEachPictureThatCanBeHad)
{
    LocalServices services;
    CannedServer pictures;
    // 3 << 20 is 3145728 bytes, a body of three mebibytes for the one picture that this server is
    // asked for.
    pictures.Answer(200, std::string(3 << 20, 'x'));
    const std::pair<const char*, std::string> rivals[] = {
        {"fox", ""},
        {"cat", "file://" + (DesktopPlatform::FindContent() / "Art/Accounts/cat.png").string()},
        {"gull", pictures.BaseUri() + "/huge"}};
    // The scores fall with each rival, 30, 29 and 28, so the order among them is fixed.
    for (int score = 30; const auto& [account, image] : rivals)
    {
        const std::string id = services.PlayerOf(account);
        if (!image.empty())
            services.Ask("POST", "/user/" + id + "/edit", {{"image", image}});
        services.Ask("POST", "/statistic/leaderboard",
                     {{"id", "daily_challenge_base"}, {"playerId", id}, {"score", score--}});
    }
    OnlineGame game(services.Deployment());
    ASSERT_EQ(game.BindFacebook("owl"), "");
    WebLeaderboardManager& leaderboard = *WebLeaderboardManager::Instance;
    const auto finish = [&] { return game.WaitUntil([&] { return !leaderboard.Busy(); }); };

    leaderboard.UpdateTop(59.5f, nullptr, nullptr);
    // Asked while the update above is still running, so it must be turned down with the error
    // named on the next line and must not disturb the first request.
    leaderboard.RequestTop(LeaderboardRangeName::DAY, nullptr, nullptr, nullptr, 3);
    game.ExpectErrors("RequestTop Busy");
    ASSERT_TRUE(finish());

    for (int round = 0; round < 2; ++round)
    {
        // A fresh list for each round. An entry whose picture cannot be had is still reported,
        // with an empty sprite, so four entries give four values.
        std::vector<bool> pictured;
        leaderboard.RequestTop(
            LeaderboardRangeName::MONTH, nullptr, nullptr,
            [&](const std::string&, const Sprite& picture) { pictured.push_back(bool(picture)); }, 100);
        ASSERT_TRUE(finish());
        EXPECT_THAT(pictured, ElementsAre(true, true, false, false));
    }
    // Two rounds ask for the same pictures but the server sees one request, so the outcome of the
    // first is kept.
    EXPECT_EQ(pictures.Requests().size(), 1u);
    // The 59.5 given to UpdateTop comes back as 300500, far above the rivals, so the player leads
    // the month.
    EXPECT_EQ(leaderboard.MonthLeader()->score, 300500);
    EXPECT_EQ(leaderboard.GetAvatar(ProfileManager::User()->id), AvatarManager::Instance->AvatarSprite);
}

TEST(Leaderboard, ACancelledRequestReachesNobodyButStillEnds)
{
    CannedServer server;
    // The first entry has no user and the second no score. The second one's picture lies on the
    // same server, so fetching it would show as another request.
    server.Answer(200, Format(R"({"top":[{"score":1},{"user":{"id":"a","image":"{0}/a"}}]})", server.BaseUri()));
    OnlineGame game(server.Deployment());
    WebLeaderboardManager& leaderboard = *WebLeaderboardManager::Instance;
    int reports = 0, ends = 0;

    leaderboard.RequestTop(
        LeaderboardRangeName::DAY, [&](const auto&) { ++reports; }, nullptr,
        [&](const auto&, const auto&) { ++reports; }, 3);
    // No frame has run since the request, so it is cancelled before an answer can be reported. The
    // callback set next must still be told of the end, once.
    leaderboard.RequestCancel();
    leaderboard.SetTellWhenNotBusyCallback([&] { ++ends; });
    // Long enough for the answer to arrive and for an unwanted picture request to follow it.
    game.Wait(1);

    EXPECT_EQ(std::tie(reports, ends), std::tuple(0, 1));
    EXPECT_EQ(server.Requests().size(), 1u);
}

// One long session in which the steps build on each other: the id, the field contents and the
// server's state carry over, so their order cannot be changed freely.
TEST(DeveloperConsole, EveryButtonIsAnsweredByTheLocalServices)
{
    LocalServices services;
    OnlineGame game(services.Deployment());
    SceneManager::Load("WebServicesTest");
    game.Step(2);
    // A failed ASSERT leaves only this lambda, not the test. The newline ends the edit.
    const auto fill = [&](const std::string& field, const std::string& text) {
        ASSERT_TRUE(game.Choose(field)) << field;
        game.Type(text + "\n");
    };
    const auto expect = [&](std::initializer_list<std::pair<const char*, const char*>> steps) {
        for (const auto& [button, answer] : steps)
        {
            ASSERT_TRUE(game.Choose(button)) << button;
            game.Step(3);
            EXPECT_TRUE(game.Shows(answer)) << button;
        }
    };
    // The && stops at the first button that cannot be chosen. "Load id" brings back the id kept by
    // "Save id" on the first screen.
    const auto open = [&](const std::string& screen) {
        ASSERT_TRUE(game.Choose("Close") && game.Choose(screen) && game.Choose("Load id"));
    };

    ASSERT_TRUE(game.Choose("Authentication"));
    expect({{"Bind", "Player Id is required"},
            {"Create guest", "Player data:"},
            {"Bind", "token from social network is required"}});
    ASSERT_TRUE(game.Choose("Get token") && game.Choose("fox"));
    game.Step(3);
    // The field shows the end of what it holds, as bullets.
    EXPECT_TRUE(game.Shows("•••") && !game.Shows("account-fox"));
    // After "Unbind" the social login no longer finds the player, while the login by id still
    // does.
    expect({{"Bind", "Red Fox"},
            {"Log in social", "Red Fox"},
            {"Unbind", "Red Fox"},
            {"Log in social", "does not belong"},
            {"Log in by id", "Red Fox"}});
    EXPECT_FALSE(game.Shows("account-fox"));
    game.Choose("Save id");

    open("User data");
    fill("Version", "1.5");
    expect({{"Save progress", "Version must be a number"}, {"Load progress", "no saved progress"}});
    // Two backspaces turn the "1.5" still in the field into "1", which passes as a number.
    fill("Version", "\b\b");
    fill("Progress", "half way");
    fill("Push id", "bell");
    fill("Level", "9");
    expect({{"Save progress", "updated at:"},
            {"Load progress", "Progress: half way"},
            {"Set push id", "Success"},
            {"Get push id", "bell"},
            {"Test on", "Success"},
            {"Segment", "Player segment:"},
            {"Log on", "Success"},
            {"Referral", "\"invited\":[]"},
            {"Set nickname", "Success"},
            {"Level and VIP", "\"level\": 9"},
            {"Get profile", "\"test\": true"}});

    open("Shop");
    fill("Action id", "follow_page");
    // The action works once: the second use is refused and the count stays at 1.
    expect({{"Items", "hint_pack"},
            {"Offers", "night_shift"},
            {"Player offers", "rookie_kit"},
            {"Actions", "invite_friend"},
            {"Use action", "\"success\": true"},
            {"Use action", "\"success\": false"},
            {"Action state", "\"usedCount\": 1"}});

    open("Statistic");
    fill("Metric id", "daily_challenge_base");
    fill("Score", "70");
    expect({{"Metrics", "Metrics:"}, {"Post score", "Success"}, {"Leaderboard", "1. guest : 70"}});

    open("Lobby");
    expect({{"News", "Locale is required"}});
    // Only the first pair names its type; the braces after it take theirs from it.
    for (const auto& [field, text] :
         {std::pair("Locale", "en"), {"Level", "1"}, {"Version", "1.0.0"}, {"News id", "welcome"}})
        fill(field, text);
    expect({{"News", "welcome Welcome"},
            {"Claim reward", "\"coins\": 200"},
            {"Claim reward", "claimed already"},
            {"Initial values", "\"energy\""},
            {"Video settings", "impressionCap"},
            {"Features", "fortune_wheel"}});

    open("Admin");
    expect({{"Versions", "1.0.0"}});
}

TEST(DeveloperScenes, TheVideoPlaysToItsEnd)
{
    OnlineGame game;
    // Compares whole log lines, not parts of them.
    const auto logged = [](std::string_view text) {
        return std::ranges::any_of(Log::Recent(), [text](const LogLine& line) { return line.Text == text; });
    };
    SceneManager::Load("VideoTest");
    game.Wait(1);
    // Checked after one second, so an end reported right at the start would fail the test.
    EXPECT_TRUE(logged("Playing: True") && !logged("VideoEndReached"));
    EXPECT_TRUE(game.WaitUntil([&] { return logged("VideoEndReached"); }, 60));
}
}
}
