// A game past its tutorial, with shortcuts into plays in the detective's room.
#pragma once

#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Serializer.h"
#include "Scenes/Play/Location.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Picture/PhotoshopHog.h"
#include "Scripts/Play/Windows/ResultDialog.h"
#include "Scripts/UI/Dialogs/Dialog.h"
#include "Tests/Support/GameProbe.h"
#include "Tests/Support/Plays.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
class PlayRun : public ShellRun
{
public:
    using Mode = LocationGameType;

    // 4:3, 16:9 and 21:9.
    static constexpr std::array<std::pair<int, int>, 3> Screens{{{1024, 768}, {1280, 720}, {2520, 1080}}};

    explicit PlayRun(int width = 1280, int height = 720, const char* locale = "en")
        : ShellRun({.Width = width, .Height = height, .Locale = locale})
    {
        OpenMap();
    }

    static LocationGameIntanceConfig& Select(Mode mode) { return Plays::Select("Office", "detective_room", mode); }
    static Ref<GameDialog> Play() { return LocationAPI::Instance->GameDialog; }
    static bool IsWon() { return Play()->State() == GameDialog::StateName::Win; }

    // The room stands in for the daily challenge's first location, its items paired off in order.
    void OpenDailyStage(Mode mode, bool flashlight = false)
    {
        auto picture = *LoadJsonResource<PhotoshopHog>("Locations/detective_room/location.json", UnknownFields::Ignore);
        std::erase_if(picture.Groups, [](const auto& group) { return group.Variant > 0; });
        picture.Groups.resize(17);
        picture.Pairs = true;
        for (int index = 1; index < CountOf(picture.Groups); ++index)
            picture.Groups[index].ID = picture.Groups[index - (index + 1) % 2].Name;
        SceneManager::Register(DataBase::Instance->DailyChallengeConfig.Configs.front().ID,
                               [picture](Node root) { BuildLocation(root, picture); });
        Plays::OpenDailyStage(*this, {.TypeConfig = {.GameType = mode, .Flashlight = flashlight},
                                      .BaseConfig = {.RequiredPairsItems = 5}});
    }

    // Taps the start window and waits until the player may act.
    void Start()
    {
        ASSERT_TRUE(TapControl("StartDialog/Start"));
        ASSERT_TRUE(WaitUntil([this] { return !IsBlocked(); }));
    }

    void OpenAndStart()
    {
        Plays::Open(*this);
        Start();
    }

    void Find() { Tap(GameProbe::Targets().at(0).Point); }
    // No item lies in the top left corner.
    void Miss() { Tap(Vec2(4, 90)); }
    bool Win() { return Plays::PlayUntil(*this, IsWon); }

    bool WinToResult()
    {
        return Plays::PlayUntil(*this, [this] { return ResultDialog::Instance->IsVisible() && !IsBlocked(); });
    }

    // Taps a window's button, and waits for what follows.
    void Choose(Ref<Dialog> window, std::string_view button)
    {
        EXPECT_TRUE(Tap(window->Owner()->Find(button))) << button;
        Settle();
    }
};
}
