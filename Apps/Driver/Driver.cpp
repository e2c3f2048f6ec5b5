/*
 * Turns one line of text into calls on the harness and the outcome into one line of JSON.
 * Driver::Answer wraps the line in Words and passes it to Run, which picks the command, reads its
 * arguments from left to right and may add fields to the answer. A std::exception thrown on the
 * way replaces the answer with an error text, so a bad command does not end the program. Errors
 * collected by the harness are attached in both cases.
 */
#include "Driver.h"

#include "Engine/Core/Error.h"
#include "Tests/Support/GameProbe.h"

#include <nlohmann/json.hpp>

namespace Lanternfold
{
namespace
{
using Json = nlohmann::ordered_json;

// The words of a command, taken from the left.
class Words
{
public:
    explicit Words(std::string_view line) : _Rest(Trim(line)) {}

    // For "tap 10 20" this returns "tap" and leaves "10 20". At the end of the line it returns an
    // empty word and does not throw; Number then refuses that word.
    std::string_view Next()
    {
        const std::string_view word = _Rest.substr(0, _Rest.find_first_of(" \t"));
        _Rest = Trim(_Rest.substr(word.size()));
        return word;
    }

    template <class T>
    T Number(double min = -1e6, double max = 1e6)
    {
        const std::string_view word = Next();
        const auto number = ParseNumber<T>(word);
        // Written as a negation so that NaN, which fails both comparisons, is refused as well.
        if (!number || !(*number >= min && *number <= max))
            throw EngineError(Format("expected a number from {0} to {1}, found '{2}'", min, max, word));
        return *number;
    }

    Vec2 Point()
    {
        const auto x = Number<float>();
        return {x, Number<float>()};
    }

    std::string Rest()
    {
        if (_Rest.empty())
            throw EngineError("the command needs an argument");
        // Takes all that is left, inner spaces included, so paths and typed text need no quotes.
        return std::string(std::exchange(_Rest, {}));
    }

    // Gives the last argument back once nothing follows it.
    template <class T>
    T Last(T argument) const
    {
        // The argument has been read before this body runs, so what is left is whatever follows
        // it. "wait 5 6" fails with "unexpected '6'" before the harness is touched.
        if (!_Rest.empty())
            throw EngineError(Format("unexpected '{0}'", _Rest));
        return argument;
    }

private:
    // A view into the caller's line, which must stay alive while words are taken from it.
    std::string_view _Rest;
};

Json ToJson(const Rect& rect)
{
    // Gives an array of left, minimum y, width and height. Each is rounded on its own, so a left
    // of 10.4 and a width of 10.4 give 10 and 10, though the right edge at 20.8 would round to 21.
    return {RoundToInt(rect.Min.x), RoundToInt(rect.Min.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())};
}

Json DescribeScreen(const Harness& game)
{
    Json screen{{"scenes", SceneManager::OpenScenes()},
                {"blocked", game.IsBlocked()},
                {"texts", Json::array()},
                {"controls", Json::array()},
                {"targets", Json::array()}};
    for (const ScreenText& text : game.Texts())
        screen["texts"].push_back(
            {{"path", text.Path}, {"text", text.Text}, {"rect", ToJson(text.Area)}, {"clipped", text.Clipped}});
    for (const ScreenControl& control : game.Controls())
        screen["controls"].push_back({{"path", control.Path}, {"rect", ToJson(control.Area)}});
    for (const ScreenTarget& target : GameProbe::Targets())
        screen["targets"].push_back({{"id", target.ID}, {"x", target.Point.x}, {"y", target.Point.y}});
    return screen;
}

void Run(Harness& game, Words words, Json& answer)
{
    const std::string_view command = words.Next();
    if (command == "wait")
        game.Wait(words.Last(words.Number<double>(0)));
    else if (command == "away")
        game.Away(words.Last(words.Number<double>(0, 1e10)));
    else if (command == "tap")
        game.Tap(words.Last(words.Point()));
    else if (command == "press" || command == "move")
    {
        // Read in a statement of its own because C++ does not fix the order in which a call's
        // arguments are evaluated; within one call the point could be taken before the id.
        const int id = words.Number<int>();
        const Vec2 point = words.Last(words.Point());
        command == "press" ? game.Press(id, point) : game.Move(id, point);
    }
    else if (command == "release")
        game.Release(words.Last(words.Number<int>()));
    else if (command == "wheel")
        game.Wheel(words.Last(words.Number<float>()));
    else if (command == "back")
        game.Back();
    else if (command == "type")
        game.Type(words.Rest());
    else if (command == "click")
    {
        if (const std::string path = words.Rest(); !game.TapControl(path))
            throw EngineError("no tap reaches a control at " + path);
    }
    else if (command == "screen")
        answer.update(DescribeScreen(game));
    else if (command == "shot")
    {
        if (const std::string file = words.Rest(); !game.Shot(file))
            throw EngineError("cannot write " + file);
    }
    else if (command == "profile")
        answer["profile"] = Json::parse(GameProbe::ProfileJson());
    else if (command == "saved")
        answer["xml"] = game.SavedValue("ProfileData");
    else if (command == "play")
    {
        // The episode needs its own statement for the same reason as the id above. The number
        // after it may be 0, the episode may not.
        const int episode = words.Number<int>(1);
        if (const auto stuck = GameProbe::PlayTo(game, episode, words.Last(words.Number<int>(0))))
            throw EngineError(*stuck);
    }
    else if (command == "quit")
        game.Quit();
    else
        throw EngineError(Format("unknown command '{0}'", command));
}
}

std::string Driver::Answer(std::string_view line)
{
    Json answer{{"ok", true}};
    try
    {
        Run(_Game, Words(line), answer);
    }
    catch (const std::exception& failure)
    {
        // The whole answer is replaced, so fields that a failing command had already added are
        // dropped.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Taken after failures too, so that errors are reported with the command that brought them up
    // and not with the next one.
    answer["errors"] = _Game.TakeErrors();
    // The -1 keeps the JSON on one line. Invalid UTF-8 is replaced because the default handler
    // would throw here, outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
}
