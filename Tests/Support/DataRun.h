// The game's data and clock with no screen at all: the shipped configuration, a profile, and the first catch-up.
#pragma once

#include "Scenes/Data/DataScenes.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/HelperManager.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Tests/Support/TestRun.h"

namespace Lanternfold
{
class DataRun : public TestRun
{
public:
    explicit DataRun(HarnessOptions options = {}) : TestRun(WithStart(std::move(options))) { FinishStartUp(); }

    // Launches again, up to the point where the profile is loaded but the time away has not been counted yet.
    void BeginStartUp()
    {
        if (!IsRunning())
            Launch();
        Step();
        Profile::Initialize();
    }

    void FinishStartUp()
    {
        BeginStartUp();
        HelperManager::Instance->UpdateLongTimers();
    }

    void LoadEpisode(const std::string& id)
    {
        DataBase::Instance->LoadEpisode(id, nullptr);
        Step(2);
    }

    static bool Logged(std::string_view text)
    {
        return std::ranges::any_of(Log::Recent(),
                                   [&](const LogLine& line) { return line.Text.find(text) != text.npos; });
    }

private:
    static HarnessOptions WithStart(HarnessOptions options)
    {
        options.Start = [] {
            RegisterDataScenes();
            SceneManager::Register("Data", BuildGameData);
            SceneManager::Load("Data");
        };
        return options;
    }
};

// Counts the raises of any event.
class RaiseCount : public Referable
{
public:
    template <class... Args>
    explicit RaiseCount(Event<Args...>& event)
    {
        event.Add(this, [this](Args...) { ++Count; });
    }

    int Count = 0;
};
}
