#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameLoader.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/Loader.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/UI/Dialogs/LoaderDialog.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
namespace
{
void RegisterEmpty(std::string scene)
{
    SceneManager::Register(std::move(scene), [](Node) {});
}
}

TEST(SceneFlow, StartUpPassesTheLoadingScreenAndReportsOnlyTheFirstStart)
{
    std::vector<std::string> locales;
    TestRun game({.Locale = "de", .Start = [&locales] {
                      CustomAnalytics::LogEvent.Add([&locales](const auto& name, const auto& values) {
                          if (name == "first_start")
                              locales.emplace_back(values[1]);
                      });
                      StartGame();
                  }});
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

    CleanupLoader::LoadLobby(false, false);
    CleanupLoader::LoadScene("Elsewhere", true, false, true);
    EXPECT_FALSE(game.WaitUntil(busy, 1));
    EXPECT_EQ(loads, 1);

    CleanupLoader::LoadLobby(true, false);
    EXPECT_TRUE(game.WaitUntil(busy, 1));
    EXPECT_TRUE(game.WaitForScene("Lobby"));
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
        game.Step();
        EXPECT_EQ(SceneManager::IsOpen("detective_room"), type == LocationGameType::Words);
        EXPECT_EQ(report, (std::vector<std::string>{"Lobby", "Office_detective_room", EnumName(type) + "_NO", ""}));
    }
}
}
