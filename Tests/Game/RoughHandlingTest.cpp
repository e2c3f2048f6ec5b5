#include "GameRun.h"

#include "Engine/Core/Resources.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/Screen.h"
#include "Engine/Serialization/Document.h"
#include "Engine/UI/LogViewer.h"
#include "Scripts/UI/Localization/TextTable.h"

#include <random>

namespace Lanternfold
{
namespace
{
// Seeded taps, drags, keys, pauses and kills, without regard to what the game is doing.
class Monkey
{
public:
    Monkey(GameRun& run, unsigned seed) : _Run(run), _Dice(seed) {}

    void Act()
    {
        const int roll = Below(1000);
        if (!_Run.IsRunning() || roll < 1)
            _Run.Launch();
        else if (roll < 2)
            _Run.Quit();
        else if (roll < 14)
            _Run.Away(std::pow(10.0, Below(60) / 10.0));
        else if (roll < 80)
            _Run.Back();
        else if (roll < 100)
            _Run.Wheel(float(Below(7) - 3));
        else if (roll < 170)
            _Run.Drag(Aimed(), Anywhere(), 1 + Below(5));
        else if (roll < 200)
            SecondFinger();
        else
            _Run.Tap(roll < 350 ? Anywhere() : Aimed());
        _Run.Step(Below(4) == 0 ? Below(30) : 0);
    }

    void LetGo() { _Run.Release(Finger); }

private:
    static constexpr int Finger = 7;

    int Below(int bound) { return int(_Dice() % unsigned(bound)); }
    Vec2 Anywhere() { return {Below(Screen::Width()), Below(Screen::Height())}; }

    // At a control, or at where one was a moment ago.
    Vec2 Aimed()
    {
        if (_Controls.empty() || Below(3) == 0)
        {
            _Controls = _Run.Controls();
            // Starting over would leave the rest of the season untried.
            std::erase_if(_Controls,
                          [](const ScreenControl& each) { return each.Path.find("Reset") != each.Path.npos; });
        }
        return _Controls.empty() ? Anywhere() : _Controls[Below(int(_Controls.size()))].TapPoint;
    }

    void SecondFinger()
    {
        const int roll = Below(4);
        roll == 0 ? _Run.Press(Finger, Aimed()) : roll == 1 ? _Run.Move(Finger, Anywhere()) : LetGo();
    }

    GameRun& _Run;
    std::mt19937 _Dice;
    std::vector<ScreenControl> _Controls;
};

// What the game says of a missing service address, in each of its languages: the monkey may have changed the language.
std::vector<std::string> NoWebAddress()
{
    std::vector<std::string> texts;
    for (int language = 0; language < int(LanguageType::Count); ++language)
    {
        const std::string file = Format("Texts/{0}/Interface.json", TextTable::FolderOf(LanguageType(language)));
        texts.push_back(ParseJson(*Resources::ReadText(file)).Find("NetworkBadAddress")->Text);
    }
    return texts;
}

// Episode 0 is a new player, tutorial and all. The monkey and the automatic player take turns, so that the monkey gets
// into searches and puzzles too, and so that the story is shown to go on after each of its turns.
void Mistreat(int episode, int turns)
{
    constexpr int InputsPerTurn = 1000;
    // In late October there is an event to be found.
    GameRun run({.Width = episode % 2 ? 1024 : 1366, .Height = 768, .Now = "2026-10-25T10:00:00"});
    if (episode > 0)
        run.BeginEpisode(episode);
    Monkey monkey(run, unsigned(episode * 100 + turns));
    const std::vector<std::string> offline = NoWebAddress();
    for (int turn = 0; turn < turns; ++turn)
    {
        SCOPED_TRACE(Format("turn {0}", turn));
        for (int input = 0; input < InputsPerTurn; ++input)
            monkey.Act();
        monkey.LetGo();
        run.Wait(1);
        run.IsRunning() ? LogViewer::SetOpen(false) : run.Launch();
        ASSERT_TRUE(run.PlaysOn(3));

        // There are no web services here, and sign-ins get cancelled: the game is right to say so.
        auto errors = run.TakeErrors();
        std::erase_if(errors, [&](const std::string& error) {
            return std::ranges::any_of(offline,
                                       [&](const std::string& text) { return error.find(text) != error.npos; }) ||
                   error.starts_with("Can't login");
        });
        ASSERT_EQ(errors, std::vector<std::string>());
    }
}

class LongRoughHandling : public testing::TestWithParam<int>
{
};

TEST_P(LongRoughHandling, LeavesTheStoryPlayable)
{
    Mistreat(GetParam(), 16);
}

INSTANTIATE_TEST_SUITE_P(Episodes, LongRoughHandling, testing::Range(0, 13));

// A share of it that is short enough for the sanitizers.
class RoughHandling : public testing::TestWithParam<int>
{
};

TEST_P(RoughHandling, LeavesTheStoryPlayable)
{
    Mistreat(GetParam(), 2);
}

INSTANTIATE_TEST_SUITE_P(Episodes, RoughHandling, testing::Values(0, 3, 6, 11));
}
}
