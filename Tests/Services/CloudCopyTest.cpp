/*
 * Runs the game against local services to check how stored progress passes between devices and how
 * binding a Facebook or Google account succeeds or fails. A cloud copy test puts a copy on the
 * service, either through another device's session or by posting it directly, then lets a scene
 * change or a sign-in find it and answers the question box. Results are read from two sides: the
 * profile in the game and the copy as the service hands it back. The binding tests at the end look
 * at the account itself: what a failure leaves behind, when a stored login is outdated, and what
 * Google receives.
 */
#include "ServicesFixture.h"

#include "Engine/Core/Files.h"
#include "Engine/Serialization/Encoding.h"
#include "Engine/Serialization/Serializer.h"
#include "Platform/GamesService.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Account/AvatarManager.h"
#include "Scripts/Services/Account/ProfileManager.h"
#include "Scripts/Services/Social/GPSAchievement.h"
#include "Scripts/Services/Web/WebServicesManager.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"

#include <unistd.h>

namespace Lanternfold
{
namespace
{
constexpr const char* Question = "Load the saved game?";

class CloudCopy : public testing::Test
{
protected:
    // A scene change that synchronizes, late enough not to be held back.
    static void ChangeScene(OnlineGame& game)
    {
        // The time away has to come before LoadLobby, because an upload soon after the previous
        // one is held back. The end of the first test shows this: there LoadLobby runs without it,
        // and the service keeps the older coins.
        game.Away(31);
        CleanupLoader::LoadLobby(true, false);
        game.Wait(1);
    }

    // A device that binds the owl's account for the first time and uploads this many coins.
    void UploadFromAnotherDevice(int coins, std::optional<Settings> deployment = {})
    {
        // The game lives only for this call, so its session is over before the caller opens
        // another. The folder "first" stands for this device: a test that names it again later
        // returns to the same saved game.
        OnlineGame game(deployment.value_or(Services.Deployment()), Services.Folder / "first");
        ASSERT_EQ(game.BindFacebook("owl"), "");
        // Set after the binding, so that the scene change has something new to carry to the
        // service.
        Profile::Data().Coins = coins;
        // A purchase of this device, set so that the first test can check that the device loading
        // the copy does not receive it.
        Profile::Data().VipSubscription = true;
        ChangeScene(game);
    }

    // The service files progress under its own player id, so the account name has to go through
    // PlayerOf first.
    std::string CopyPath() const { return "/user/" + Services.PlayerOf("owl") + "/progress"; }
    std::string StoredCopy() const { return Services.Ask("GET", CopyPath()).second.at("progress"); }
    int StoredCoins() const { return Profile::GetProfileData(1, StoredCopy()).Coins; }

    LocalServices Services;
};

TEST_F(CloudCopy, ASecondDeviceContinuesFromItAndKeepsItsOwnPurchases)
{
    UploadFromAnotherDevice(4321);
    {
        OnlineGame game(Services.Deployment());
        // The bar is this device's own purchase and must outlast the loading of a copy that was
        // made without it.
        Profile::SetExtendedEnergyBar(true);
        ASSERT_EQ(game.BindFacebook("owl"), "");
        ASSERT_TRUE(game.Shows(Question) && game.Shows("4321"));
        ASSERT_TRUE(game.Tap(MessageBoxDialog::Instance->OkButton));
        game.Wait(3);
        ASSERT_TRUE(game.ReachLobby());
        EXPECT_TRUE(AvatarManager::Instance->AvatarSprite);

        // The relaunch makes the checks below look at what was saved, not at what the loading left
        // in memory.
        game.Relaunch();
        EXPECT_EQ(Profile::Coins(), 4321);
        EXPECT_TRUE(Profile::Data().ExtendedEnergyBar && !Profile::Data().VipSubscription);
        // Nobody binds again after the relaunch: the user has to come back from the saved account.
        // Waiting for that here means the upload below has a signed-in player.
        EXPECT_TRUE(game.WaitUntil([] { return ProfileManager::User() != nullptr; }));
        Profile::Data().Coins = 5000;
        ChangeScene(game);
        EXPECT_EQ(StoredCoins(), 5000);
        // The copy is unwrapped layer by layer, Base64, then zlib, then JSON, because its stored
        // form is itself under test: the network has to be written as a number, not as a name.
        EXPECT_EQ(Json::parse(Inflate(DecodeBase64(StoredCopy()), 1 << 20))["SocialNetworkType"], 1);

        Profile::Data().Coins = 6000;
        CleanupLoader::LoadLobby(true, false);
        game.Wait(1);
        EXPECT_EQ(StoredCoins(), 5000) << "too soon after the last upload";
    }

    // The first device is now behind. It is asked during its scene change, and goes on with the newer copy.
    OnlineGame first(Services.Deployment(), Services.Folder / "first");
    first.Away(3600);
    // BindFacebook is not called here. The account comes from what this device saved in its folder
    // during the upload.
    ChangeScene(first);
    ASSERT_TRUE(first.Shows(Question) && first.Tap(MessageBoxDialog::Instance->OkButton));
    first.Wait(3);
    EXPECT_TRUE(first.ReachLobby());
    EXPECT_EQ(Profile::Coins(), 5000);
}

// Whoever made it, a copy brings progress only: the device stays signed in as itself.
TEST_F(CloudCopy, ApplyingOneKeepsThisDevicesAccount)
{
    OnlineGame game(Services.Deployment());
    ASSERT_EQ(game.BindFacebook("owl"), "");
    const std::string owl = Services.PlayerOf("owl");
    // Only this duplicate is altered, so the device itself stays the owl on Facebook while the
    // posted progress claims to be the fox on Google in segment b. Of the four changed fields,
    // only Coins may arrive.
    ProfileData other = Profile::Data();
    other.PlayerID = Services.PlayerOf("fox");
    other.SocialNetworkType = SocialNetworkType::Google;
    other.Segment = "b";
    other.Coins = 4321;
    // Posted under the owl's path, so this device is offered the copy although its contents name
    // another player.
    Services.Ask("POST", CopyPath(), {{"progress", Profile::GetCompressedString(other)}, {"version", 1}});

    ChangeScene(game);
    ASSERT_TRUE(game.Shows(Question) && game.Tap(MessageBoxDialog::Instance->OkButton));
    game.Wait(3);
    ASSERT_TRUE(game.ReachLobby());
    // After a relaunch the saved profile decides who is signed in. Had the copy's PlayerID been
    // kept, the user coming back would not be the owl.
    game.Relaunch();
    EXPECT_EQ(Profile::Coins(), 4321);
    EXPECT_EQ(Profile::Data().PlayerID, owl);
    EXPECT_EQ(Profile::Data().SocialNetworkType, SocialNetworkType::Facebook);
    EXPECT_NE(Profile::Data().Segment, "b");
    EXPECT_TRUE(game.WaitUntil([&] { return ProfileManager::User() && ProfileManager::User()->id == owl; }));
}

TEST_F(CloudCopy, TravelsThroughTheRealProgram)
{
    ServicesProgram program(Services.Folder / "real");
    // An empty Settings is still a value, so value_or passes it on and does not fall back to the
    // deployment of the fixture's services.
    UploadFromAnotherDevice(4321, Settings());
    std::vector<std::string> secrets = {"local-account-owl"};
    const Json written = Json::parse(Files::Read(program.Connection).value_or("{}"));
    // If the connection file could not be read, the "{}" above has no Services, and at() throws.
    // The test then fails here instead of searching the log for one text only.
    for (const auto& [name, service] : written.at("Services").items())
        secrets.push_back(service.at("ApiKey"));
    std::string log;
    {
        OnlineGame game;
        // Even with every request written down.
        WebServicesManager::LogEnabled = true;
        // The handler appends to log by reference, so log is declared outside this block: it has
        // to outlive the game and is searched after the game has gone.
        Log::WrittenEvent.Add(&game, [&log](const LogLine& line) { log += line.Text + "\n"; });
        EXPECT_EQ(game.BindFacebook("owl"), "");
        EXPECT_TRUE(game.Tap(MessageBoxDialog::Instance->OkButton));
        EXPECT_TRUE(game.WaitUntil([] { return Profile::Coins() == 4321; }) && game.ReachLobby());
    }
    // Shows that requests were logged at all. Without this line an empty log would pass the search
    // for secrets.
    EXPECT_THAT(log, testing::HasSubstr("Sending POST request"));
    for (const std::string& secret : secrets)
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
    EXPECT_EQ(program.Stop(), 0);
    EXPECT_FALSE(std::filesystem::exists(program.Connection));
}

TEST_F(CloudCopy, TurningItDownReplacesIt)
{
    UploadFromAnotherDevice(4321);
    OnlineGame game(Services.Deployment());
    Profile::Data().Coins = 7;
    game.BindFacebook("owl");
    // Going back answers the question with no, so the device's 7 coins have to replace the 4321
    // that were stored.
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.ReachLobby());
    EXPECT_EQ(StoredCoins(), 7);
}

TEST_F(CloudCopy, OneThatCannotBeReadIsNeitherLoadedNorOverwritten)
{
    OnlineGame game(Services.Deployment());
    // Left from another account: it must not make this device look up to date.
    Profile::Data().TimestampServer = INT64_MAX;
    game.BindFacebook("owl");
    const int coins = Profile::Coins();

    // Gives a text that is sound as Base64 and as zlib, so that only the JSON inside can be at
    // fault.
    const auto wrap = [](const std::string& json) { return EncodeBase64(Deflate(json)); };
    // Trailing spaces leave JSON valid, so only the size is out of the ordinary here: 5 << 20 is
    // 5,242,880 extra characters.
    const std::string padded = ToJson(Profile::Data()) + std::string(5 << 20, ' ');
    // Each text fails at a different depth: "%%%" is not Base64, the next is not zlib, "{broken"
    // is not JSON, "{}" holds no profile, and the padded one is too large.
    for (const std::string& copy :
         {std::string("%%%"), EncodeBase64("not zlib"), wrap("{broken"), wrap("{}"), wrap(padded)})
    {
        Services.Ask("POST", CopyPath(), {{"progress", copy}, {"version", 1}});
        ChangeScene(game);
        EXPECT_TRUE(game.ReachLobby());
        game.ExpectErrors("The cloud copy cannot be read");
        EXPECT_EQ(StoredCopy(), copy);
        EXPECT_EQ(Profile::Coins(), coins);
    }
}

TEST_F(CloudCopy, ASceneChangeEndsWhateverTheServiceDoes)
{
    const SilentServer silent;
    CannedServer broken, babbling;
    broken.Answer(500, R"({"message":"On fire"})");
    // The status says success, but the bytes are neither UTF-8 nor JSON, so the status alone must
    // not decide that an answer is good.
    babbling.Answer(200, "\xff\xfe{{{");

    UploadFromAnotherDevice(4321);
    OnlineGame game(Services.Deployment(), Services.Folder / "first");
    game.Away(3600);
    // The saved text is the yardstick: after each failure it has to be the same to the last
    // character.
    const std::string saved = game.SavedValue(Profile::Key);
    const std::pair<std::string, const char*> cases[] = {{"", "not a web address"},
                                                         {"http://127.0.0.1:1", "cannot be reached"},
                                                         {silent.BaseUri(), "did not answer in time"},
                                                         {broken.BaseUri(), "On fire"},
                                                         {babbling.BaseUri(), "cannot be read"}};
    for (const auto& [baseUri, reason] : cases)
    {
        game.Deploy("Services.User.BaseUri", baseUri);
        // The relaunch comes after the new address is set, so each case begins with a fresh start
        // against its own server.
        game.Relaunch();
        game.Wait(31);
        CleanupLoader::LoadLobby(true, false);
        game.Step(2);
        // The wait is long because the silent server never answers: that case ends only when the
        // game itself gives up on the request.
        EXPECT_TRUE(game.ReachLobby(40)) << baseUri;
        game.ExpectErrors(reason);
        EXPECT_EQ(game.SavedValue(Profile::Key), saved) << baseUri;
    }
}

TEST(Binding, AFailureHasATextAndLeavesAGuest)
{
    CannedServer server;
    OnlineGame game(server.Deployment());
    // BindFacebook returns the text of the failure, or an empty string on success. Here the
    // sign-in is closed instead of an account being chosen.
    EXPECT_NE(game.BindFacebook("Foot/Close"), "");
    for (const auto& [status, body] : {std::pair(500, ""), {200, "{}"}})
    {
        server.Answer(status, body);
        EXPECT_NE(game.BindFacebook("owl"), "") << status;
        EXPECT_EQ(Profile::Data().PlayerID, "guest");
        ProfileManager::Instance->Logout();
    }
    // Turning a sign-in down is the player's choice, not the game's fault.
    ProfileManager::Instance->BindGoogle();
    ASSERT_TRUE(game.Choose("Foot/Close"));
    game.Wait(1);
    EXPECT_FALSE(ProfileManager::IsGoogleBound());

    game.Deploy("StandIns.SignIn", "no-token");
    EXPECT_EQ(game.BindFacebook("owl"), "Can't get Facebook auth token");
    EXPECT_FALSE(ProfileManager::IsFacebookBound());
}

TEST(Binding, TheStoredIdIsTrustedUntilTheDayAfterTheLastLogin)
{
    OnlineGame game;
    // The game's day is 03/02/2026, the date that a login writes in the test below. That day and
    // the day before still count. 02/28 is already two days back, as 2026 has no February 29. A
    // later date counts as current, while a date without leading zeros, an impossible one and an
    // empty text count as outdated.
    const std::pair<const char*, bool> cases[] = {{"03/02/2026", false},
                                                  {"03/01/2026", false},
                                                  {"02/28/2026", true},
                                                  {"01/01/2027", false},
                                                  {"3/2/2026", true},
                                                  {"13/40/2026", true},
                                                  {"", true}};
    for (const auto& [day, outdated] : cases)
    {
        Profile::Data().LastUpdated = day;
        EXPECT_EQ(ProfileManager::IsProfileOutdated(), outdated) << day;
    }
}

TEST(Binding, GoogleBringsTheGamesServiceUpToDateWithEveryAchievement)
{
    LocalServices services;
    OnlineGame game(services.Deployment());
    // Each achievement that counts steps is one step short of its first level.
    std::map<std::string, double> expected;
    for (AchievementData& achievement : Profile::AchievementsData().Achievements)
    {
        const GPSAchievement descriptor = *GPSAchievement::Convert(achievement.AchievementType);
        const int required = achievement.Config().Levels.front().Required;
        // With Required 10 and Increment 1, Amount becomes 9, Level 0 and the expected value 100 *
        // 9 / 10 = 90. An achievement that does not count steps gets Amount 0, Level 1 and an
        // expected 100.
        achievement.Amount = descriptor.Incremental ? required - descriptor.Increment : 0;
        achievement.Level = !descriptor.Incremental;
        expected[descriptor.Id] = descriptor.Incremental ? 100 * achievement.Amount / required : 100;
    }

    ProfileManager::Instance->BindGoogle();
    ASSERT_TRUE(game.Choose("gull"));
    game.Wait(1);
    EXPECT_EQ(ProfileManager::User()->nickname, "Harbor Gull");
    EXPECT_EQ(Profile::Data().LastUpdated, "03/02/2026");

    std::map<std::string, double> reported;
    GamesService::Current().LoadAchievements([&](const auto& states) {
        for (const auto& state : states)
            reported[state.ID] = std::floor(state.PercentCompleted);
    });
    // The callback fills the map during these steps, so the comparison has to come after them.
    // Comparing whole maps also catches an achievement that is absent or was not expected.
    game.Step(2);
    EXPECT_EQ(reported, expected);

    ProfileManager::Instance->Logout();
    EXPECT_FALSE(ProfileManager::IsGoogleBound() || ProfileManager::User() || Profile::PlayerID());
    EXPECT_EQ(Profile::Avatar(), 0);
}
}
}
