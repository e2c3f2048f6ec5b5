/*
 * Lets the game talk to a server that hands on the real services' answers after damaging them, and
 * checks that each request still comes to an end and the player's progress survives. In most tests
 * a first request goes out just to be recorded; TrueAnswer repeats it against the real services,
 * Spoil damages the result and makes it the server's next answer, and the game asks again. One
 * test uses fixed statuses and bodies instead, to check the wording of failures.
 */
#include "ServicesFixture.h"

#include "Scripts/App/CleanupLoader.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Leaderboard/WebLeaderboardManager.h"
#include "Scripts/Services/Web/AdminServiceApiProvider.h"
#include "Scripts/Services/Web/LobbyServiceApiProvider.h"
#include "Scripts/Services/Web/ShopServiceApiProvider.h"
#include "Scripts/Services/Web/StatisticServiceApiProvider.h"
#include "Scripts/Services/Web/UserServiceApiProvider.h"
#include "Scripts/Services/Web/WebServicesManager.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Tests/Support/Mutator.h"

namespace Lanternfold
{
namespace
{
// The game talks to a server that passes on what the real services say, spoiled.
class DamagedAnswers : public testing::Test
{
protected:
    // Also the divisor in Spoil, where it sets how much of a broken-off answer is left.
    static constexpr int Rounds = 16;

    void SetUp() override
    {
        // Gives the real services a picture, a progress copy and a score to answer with. The
        // picture's address points at the canned server, so a request for the photo also ends up
        // there.
        Services.Ask("POST", "/user/" + Player + "/edit", {{"image", Server.BaseUri() + "/picture"}});
        Services.Ask("POST", "/user/" + Player + "/progress",
                     {{"progress", Profile::SaveToCompressedString(false)}, {"version", 1}});
        Services.Ask("POST", "/statistic/leaderboard",
                     {{"id", "daily_challenge_base"}, {"playerId", Player}, {"score", 70}});
    }

    // What the real services answer to the request that the game made last.
    std::string TrueAnswer() const
    {
        // Needs at least one recorded request. Its target holds the method and the path with a
        // space between them, which the split below takes apart.
        const CannedServer::Request request = Server.Requests().back();
        const std::vector<std::string> words = Split(request.Target, ' ');
        // An empty body is not valid JSON, so it becomes a null value instead of being parsed.
        const auto [status, answer] =
            Services.Ask(words[0], words[1], request.Body.empty() ? Json() : Json::parse(request.Body));
        EXPECT_EQ(status, 200) << request.Target;
        return answer.dump();
    }

    // Every fourth answer breaks off; the others have odd values in them.
    std::string Spoil(const std::string& answer, int round)
    {
        // Rounds 3, 7, 11 and 15 cut the text: in round 7 an answer of 160 characters keeps 160 *
        // 7 / 16 = 70. The other rounds pass 1, 2 or 3 to Damaged, in turn.
        const std::string spoiled = round % 4 == 3 ? answer.substr(0, answer.size() * std::size_t(round) / Rounds)
                                                   : WriteJson(Damage.Damaged(ParseJson(answer), 1 + round % 4));
        // The status stays 200, so the game can notice the damage only by reading the body.
        Server.Answer(200, spoiled);
        return spoiled;
    }

    // The request must be one that can be sent again and again, as it goes out once to be recorded
    // and then once in each round.
    template <class Success>
    void ExpectOneEventEach(const Action& request, Success& success, ApiProviderBase::ErrorEvent& error)
    {
        const Referable listener;
        int events = 0;
        success.Add(&listener, [&](const auto&...) { ++events; });
        // Both events add to one number, so silence gives 0, and a success followed by an error
        // gives 2. An error without a reason adds nothing and so fails its round.
        error.Add(&listener, [&](const std::string& reason) { events += !reason.empty(); });
        const auto ask = [&] {
            events = 0;
            request();
            Game.Step(3);
            return events;
        };

        Server.Answer(200, "{}");
        // The result is not checked: this call only leaves a request behind for TrueAnswer to
        // repeat.
        ask();
        const std::string answer = TrueAnswer();
        for (int round = 0; round < Rounds; ++round)
        {
            const std::string spoiled = Spoil(answer, round);
            EXPECT_EQ(ask(), 1) << Server.Requests().back().Target << " " << spoiled;
        }
    }

    // The order of these members matters. They are built from top to bottom, and Game needs
    // Server's address while Player asks Services. They are destroyed in reverse, so the game is
    // gone before the servers it talks to.
    LocalServices Services;
    CannedServer Server;
    OnlineGame Game{Server.Deployment()};
    const std::string Player = Services.PlayerOf("owl");
    Mutator Damage{1};
};

TEST_F(DamagedAnswers, EachEndsInOneEvent)
{
    const WebServicesManager& web = *WebServicesManager::Instance;
    UserServiceApiProvider& user = *web.UserService;
    ExpectOneEventEach([&] { user.LoginWithId(Player); }, user.AuthSuccessEvent, user.AuthErrorEvent);
    ExpectOneEventEach([&] { user.LoadUserProgress(Player); }, user.UserProgressLoadedEvent,
                       user.UserProgressLoadErrorEvent);
    ExpectOneEventEach([&] { user.GetReferral(Player); }, user.ReferralReceivedEvent, user.ReferralErrorEvent);

    ShopServiceApiProvider& shop = *web.ShopService;
    ExpectOneEventEach([&] { shop.GetShopItems(); }, shop.ShopItemsReceivedEvent, shop.ShopItemsErrorEvent);
    ExpectOneEventEach([&] { shop.GetSpecialOffers(); }, shop.OffersReceivedEvent, shop.OffersErrorEvent);
    ExpectOneEventEach([&] { shop.GetRewardedActions(); }, shop.RewardedActionsReceivedEvent,
                       shop.RewardedActionsErrorEvent);
    // The rounds reach only the canned server. TrueAnswer sends the request on once, so the real
    // services see this action used a single time.
    ExpectOneEventEach([&] { shop.UseRewardedAction(Player, "follow_page"); }, shop.RewardedActionUsedEvent,
                       shop.UseRewardedActionErrorEvent);

    LobbyServiceApiProvider& lobby = *web.LobbyService;
    ExpectOneEventEach([&] { lobby.GetNews(Player, "en", 1, "1.0.0"); }, lobby.NewsReceivedEvent, lobby.NewsErrorEvent);
    ExpectOneEventEach([&] { lobby.GetInitialUserValues(); }, lobby.InitialUserValuesReceivedEvent,
                       lobby.InitialUserValuesErrorEvent);

    StatisticServiceApiProvider& statistic = *web.StatisticService;
    ExpectOneEventEach([&] { statistic.GetLeaderboardMetrics(); }, statistic.LeaderboardMetricsReceivedEvent,
                       statistic.LeaderboardMetricsErrorEvent);
    AdminServiceApiProvider& admin = *web.AdminService;
    ExpectOneEventEach([&] { admin.GetClientVersions(); }, admin.ClientVersionsReceivedEvent,
                       admin.ClientVersionsErrorEvent);
}

TEST_F(DamagedAnswers, TheLeaderboardComesToRest)
{
    WebLeaderboardManager& leaderboard = *WebLeaderboardManager::Instance;
    const auto ask = [&] {
        int answers = 0;
        const auto count = [&](const auto&) { ++answers; };
        // The same counter is passed for both outcomes, so either one counts as an answer.
        leaderboard.RequestTop(LeaderboardRangeName::MONTH, count, count, nullptr, 100);
        // The wait has to come first, since the answers arrive during it. Coming to rest means no
        // longer busy within the limit and exactly one callback, not none and not two.
        return Game.WaitUntil([&] { return !leaderboard.Busy(); }, 5) && answers == 1;
    };

    ask();
    const std::string answer = TrueAnswer();
    for (int round = 0; round < Rounds; ++round)
    {
        const std::string spoiled = Spoil(answer, round);
        ASSERT_TRUE(ask()) << spoiled;
    }
}

// An answer that is no success says why in words, whatever its body holds.
TEST_F(DamagedAnswers, AFailedStatusIsNamedWhenTheBodyGivesNoReason)
{
    UserServiceApiProvider& user = *WebServicesManager::Instance->UserService;
    const Referable listener;
    std::vector<std::string> reasons;
    user.UserProgressSaveErrorEvent.Add(&listener, [&](const std::string& reason) { reasons.push_back(reason); });
    // The first four bodies give no usable reason, being empty, a web page or an empty message, so
    // the text must name the status. 201 and 302 count as failures here too. Only 409 brings words
    // of its own.
    for (const auto& [status, body] : {std::pair{201, ""},
                                       {302, ""},
                                       {500, "<html><body><h1>Internal Server Error</h1></body></html>"},
                                       {503, R"({"message": ""})"},
                                       {409, R"({"message": "Taken"})"}})
    {
        Server.Answer(status, body);
        user.SaveUserProgress(Player, 1, "copy");
        Game.Step(3);
    }
    EXPECT_THAT(reasons, testing::ElementsAre(
                             "The server answered with error 201.", "The server answered with error 302.",
                             "The server answered with error 500.", "The server answered with error 503.", "Taken"));
}

TEST_F(DamagedAnswers, ASceneChangeEndsAndKeepsTheProgress)
{
    const std::string answer = Services.Ask("GET", "/user/" + Player + "/progress").second.dump();
    // The account is written into the profile by hand, as a sign-in would get its answers from the
    // canned server.
    Profile::Data().PlayerID = Player;
    Profile::Data().SocialNetworkType = SocialNetworkType::Facebook;
    Profile::Data().Coins = 4321;

    for (int round = 0; round < Rounds; ++round)
    {
        // The argument does real work besides labelling failures: it sets the spoiled answer for
        // this round. Without it the server would go on giving its previous answer.
        SCOPED_TRACE(Spoil(answer, round));
        // Makes the device look behind in each round, whatever an earlier round left here, so that
        // the copy is not passed over as old.
        Profile::Data().TimestampServer = 0;
        Game.Away(31);
        CleanupLoader::LoadLobby(true, false);
        Game.Wait(1);
        // A copy that has come through whole is offered, and turned down.
        if (MessageBoxDialog::Instance->IsVisible())
            Game.Back();
        ASSERT_TRUE(Game.ReachLobby());
        // Looks at the saved text, because that is what the next start will load, whatever the
        // profile in memory says.
        EXPECT_THAT(Game.SavedValue(Profile::Key), testing::HasSubstr("<Coins>4321</Coins>"));
    }
    // Checked once after all rounds, since a round whose copy came through whole has no such error
    // to show.
    Game.ExpectErrors("cannot be read");
}
}
}
