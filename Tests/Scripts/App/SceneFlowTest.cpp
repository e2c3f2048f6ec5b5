/*
 * Follows scene changes from start-up to the lobby and checks which scenes open, in what order and
 * after how many frames. Tests set switches or profile data, ask a loader for a change, and then
 * step the simulated run until the scene is open or a limit passes. Scenes whose content does not
 * matter are replaced by empty ones. The two start-up tests use a TestRun with StartGame, the
 * others a ShellRun.
 */
#include "Engine/Core/Resources.h"
#include "Engine/Scene/Application.h"
#include "Platform/Ads.h"
#include "Platform/Device.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameLoader.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/Loader.h"
#include "Scripts/App/LoaderEmpty.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/UI/Dialogs/LoaderDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
namespace
{
void RegisterEmpty(std::string scene)
{
    SceneManager::Register(std::move(scene), [](Node) {});
}

// Its player refuses the request, and then grants the permission on the settings page.
class ReluctantDevice : public Device
{
public:
    std::string Steps;

    std::string SystemLanguage() const override { return "English"; }
    bool IsInternetReachable() const override { return false; }
    std::filesystem::path DataFolder() const override { return _Folder; }
    std::string Clipboard() const override { return {}; }
    void SetClipboard(const std::string&) override {}
    PermissionAnswer CheckPermission(const std::string&) const override { return _Answer; }
    void ShowAlert(std::string, std::string, std::string, Action closed) override
    {
        Steps += "alert ";
        Application::Post(closed);
    }
    void RequestPermission(const std::string&) override
    {
        Steps += "request ";
        _Answer = PermissionAnswer::Denied;
    }
    void OpenApplicationSettings() override
    {
        Steps += "settings";
        _Answer = PermissionAnswer::Granted;
    }

private:
    void Launch(const std::string&) override {}

    // Read during construction, while the device being replaced is still the current one, so both
    // share one data folder.
    std::filesystem::path _Folder = Device::Current().DataFolder();
    PermissionAnswer _Answer = PermissionAnswer::ShouldAsk;
};
}

TEST(SceneFlow, StartUpPassesTheLoadingScreenAndReportsOnlyTheFirstStart)
{
    std::vector<std::string> locales;
    // The listener is added before StartGame, so it is in place when the first start is reported.
    TestRun game({.Locale = "de", .Start = [&locales] {
                      CustomAnalytics::LogEvent.Add([&locales](const auto& name, const auto& values) {
                          if (name == "first_start")
                              locales.emplace_back(values[1]);
                      });
                      StartGame();
                  }});
    // The second round starts from what the first one left in the data folder; it must pass the
    // same scenes and add no second locale.
    for (int start = 0; start < 2; ++start)
    {
        for (const char* scene : {"Loader", "CleanupLoader", "Lobby"})
            ASSERT_TRUE(game.WaitUntil([scene] { return SceneManager::IsOpen(scene); })) << scene;
        game.Quit();
        game.Launch();
    }
    EXPECT_EQ(locales, std::vector<std::string>{"German"});
}

TEST(SceneFlow, TheTutorialsJackStepsStartInTheCaseFile)
{
    ShellRun game;
    RegisterEmpty("Lobby");
    RegisterEmpty("Jack");
    // Steps 9 and 14 lie just outside the range from 10 to 13 that opens Jack.
    for (const auto& [step, scene] : {std::pair{9, "Lobby"}, {10, "Jack"}, {13, "Jack"}, {14, "Lobby"}})
    {
        Profile::Data().Tutorial = step;
        Loader::LoadLobbyOrJack();
        game.Settle();
        EXPECT_EQ(SceneManager::OpenScenes().front(), scene) << step;
    }
}

TEST(SceneFlow, TheLaterOfTwoChangesWinsAndOnlyTheLobbyShowsTheBusyIndicator)
{
    ShellRun game;
    int loads = 0;
    SceneManager::Register("Elsewhere", [&loads](Node) { ++loads; });
    const auto busy = [] { return LoaderDialog::Instance && LoaderDialog::Instance->IsVisible(); };

    // Both changes are requested before a frame runs, so the second replaces the first: Elsewhere
    // loads once, and no busy indicator appears.
    CleanupLoader::LoadLobby(false, false);
    CleanupLoader::LoadScene("Elsewhere", true, false, true);
    EXPECT_FALSE(game.WaitUntil(busy, 1));
    EXPECT_EQ(loads, 1);

    CleanupLoader::LoadLobby(true, false);
    EXPECT_TRUE(game.WaitUntil(busy, 1));
    EXPECT_TRUE(game.WaitForScene("Lobby"));
}

TEST(SceneFlow, TheSwitchesShortenOrLengthenAChange)
{
    ShellRun game;
    RegisterEmpty("Elsewhere");
    // Counts the frames until Elsewhere is open, starting from the stage each time. The limit of
    // 60 turns a change that hangs into a wrong number instead of an endless loop.
    const auto framesOfAChange = [&game] {
        game.OpenStage();
        CleanupLoader::LoadScene("Elsewhere", false, false, false);
        int frames = 0;
        for (; frames < 60 && !SceneManager::IsOpen("Elsewhere"); ++frames)
            game.Step();
        return frames;
    };
    const int usual = framesOfAChange();
    // The switches add up, as each measurement keeps the settings made before it. Loading without
    // AsyncLoad saves one frame, CleanupResources then adds about seven, and without the cleanup
    // scene a single frame is left.
    CleanupLoader::AsyncLoad = false;
    EXPECT_EQ(framesOfAChange(), usual - 1);
    CleanupLoader::CleanupResources = true;
    EXPECT_NEAR(framesOfAChange(), usual + 6, 1);
    CleanupLoader::UseCleanupScene = false;
    EXPECT_EQ(framesOfAChange(), 1);

    game.Open([](Node root) { root->Add<LoaderEmpty>(); });
    EXPECT_TRUE(game.WaitForScene("Loader"));
}

TEST(SceneFlow, APlayOpensItsLocationUnlessItIsACardGame)
{
    ShellRun game;
    RegisterEmpty("Hog");
    RegisterEmpty("detective_room");
    std::vector<std::string> report;
    CustomAnalytics::LogEvent.Add(&game, [&report](const auto&, const auto& values) { report = values; });
    GameOptions::PlayLocationType = PlayLocationType::Lobby;
    for (const auto type : {LocationGameType::Words, LocationGameType::Cards})
    {
        Profile::SelectLocation("Office", "detective_room", true, -1);
        Profile::CurrentLocationConfig->TypeConfig = {.GameType = type};
        SceneManager::Load("GameLoader");
        ASSERT_TRUE(game.WaitForScene("Hog"));
        // The location gets one more frame after Hog has opened before the test looks for it.
        game.Step();
        EXPECT_EQ(SceneManager::IsOpen("detective_room"), type == LocationGameType::Words);
        EXPECT_EQ(report, (std::vector<std::string>{"Lobby", "Office_detective_room", EnumName(type) + "_NO", ""}));
    }
}

TEST(SceneFlow, UnreadableContentMakesStartUpAskUntilThePermissionIsGranted)
{
    TestRun game;
    StartGame();
    game.Step();
    // Localization is set up while the content can still be read, before the root moves to the
    // data folder.
    Localization::Initialize();
    const auto& device = Device::Install<ReluctantDevice>();
    const std::filesystem::path content = Resources::Root();

    Resources::SetRoot(game.DataFolder());
    game.WaitUntil([&device] { return device.Steps.ends_with("settings"); }, 1);
    Resources::SetRoot(content);
    game.TakeErrors(); // about the content that could not be read meanwhile
    // ShouldAsk leads to an alert and a request; the refusal leads to a second alert and the
    // settings page, where the permission is granted.
    EXPECT_EQ(device.Steps, "alert request alert settings");
    EXPECT_TRUE(SceneManager::IsOpen("Boot"));
    EXPECT_TRUE(game.WaitUntil([] { return SceneManager::IsOpen("Lobby"); }));
}

TEST(SceneFlow, AnInterstitialComesOnlyOnTheWayToTheLobbyAndNotAfterACoinsVideo)
{
    ShellRun game;
    RegisterEmpty("Lobby");
    // This is the lowest level that allows interstitials, so the level cannot be what holds them
    // back below.
    Profile::Data().Level = DataBase::MetagameConfig().InterstitialConfig.MinPlayerLevel;
    int shown = 0;
    Ads::Current().Events(AdKind::Interstitial).Displayed.Add(&game, [&shown] { ++shown; });
    // Returns the running total, so the one case that shows an ad has to come last. The scene name
    // is Lobby in all four cases; the lobby flag alone tells whether the change counts as the way
    // there.
    const auto change = [&](bool lobby, bool showAds, bool doubledCoins) {
        GameOptions::DoubleAdCoins = doubledCoins;
        CleanupLoader::LoadScene("Lobby", false, lobby, showAds);
        game.Settle();
        return shown;
    };
    // The first three changes each fail one condition: not on the way to the lobby, ads not
    // wanted, and coins doubled by a video.
    EXPECT_EQ(change(false, true, false), 0);
    EXPECT_EQ(change(true, false, false), 0);
    EXPECT_EQ(change(true, true, true), 0);
    EXPECT_EQ(change(true, true, false), 1);
}
}
