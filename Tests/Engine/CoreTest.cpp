/*
 * Checks the base that the engine rests on: references that notice their target's end, events and
 * callbacks that change while they run, number and text conversion, and the bounds of content
 * paths. The tests need no scene or clock. Those on lifetime destroy objects in the middle of a
 * call and then look at what still ran.
 */
#include "Engine/Core/Error.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Strings.h"

#include <gtest/gtest.h>

namespace Lanternfold
{
namespace
{
struct Listener : Referable
{
    std::string Heard;
    void A() { Heard += "a"; }
    void B() { Heard += "b"; }
};

TEST(Ref, ReadsAsEmptyOnceItsTargetIsGone)
{
    auto target = std::make_unique<Listener>();
    const Ref<Listener> handle = target.get();
    // Being alive is not shared with a copy, so this one outlasts its original.
    const Listener copy = *target;
    EXPECT_TRUE(handle);
    target.reset();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(copy.IsAlive());
    EXPECT_THROW(handle->A(), EngineError);
}

TEST(Event, RemovesByOwnerAndMethod)
{
    Event<> event;
    Listener first, second;
    event.Add(&first, &Listener::A);
    event.Add(&first, &Listener::B);
    event.Add(&second, &Listener::A);
    event.Remove(&first, &Listener::A);
    // This pair was never added, so removing it changes nothing and second still hears "a".
    event.Remove(&second, &Listener::B);
    event.Raise();
    EXPECT_EQ(first.Heard + second.Heard, "ba");

    // Set drops the handlers there were: first stays at "b" while second goes from "a" to "ab".
    event.Set(&second, &Listener::B);
    event.Raise();
    EXPECT_EQ(first.Heard + second.Heard, "bab");
}

TEST(Event, RaisesASnapshotAndSurvivesItsHandlers)
{
    auto event = std::make_unique<Event<>>();
    Listener listener;
    auto shortLived = std::make_unique<Listener>();
    // The outer Raise has already taken its list of three. The inner one reaches only the new
    // handler and writes "b". The outer then skips the handler whose owner has died and still
    // calls A, though the event itself is gone.
    event->Add([&] {
        event->Set(&listener, &Listener::B);
        event->Raise();
        shortLived.reset();
        event.reset();
    });
    event->Add(shortLived.get(), [] { FAIL() << "outlived its owner"; });
    event->Add(&listener, &Listener::A);
    event->Raise();
    EXPECT_EQ(listener.Heard, "ba");
}

TEST(Callback, MayReplaceItselfWhileItRuns)
{
    std::string seen;
    Action action;
    // The text lives in the closure that is being replaced, and it is read after the replacement.
    // The second call finds an empty Action and does nothing.
    action = [&, text = std::string(64, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    action();
    EXPECT_EQ(seen, std::string(64, 'x'));
}

TEST(Numbers, RoundHalvesToEvenAndPrintTheShortestDigits)
{
    // A value beyond the range of int is held at INT_MAX.
    EXPECT_EQ((std::vector{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-2.5), RoundToInt(1e30)}),
              (std::vector{0, 2, 2, -2, INT_MAX}));
    // Placeholders without a matching argument, {x} and {9}, stay as written.
    EXPECT_EQ(Format("{1} {0} {2} {3} {x} {9}", 0.1f, 297086400.25, true, 3.0f), "297086400.25 0.1 True 3 {x} {9}");
    EXPECT_EQ(ParseNumber<double>(" 2.970864E+08\n"), 297086400.0);
    // A number too large for int is refused, not clamped.
    for (const char* bad : {"", "1x", "1,5", "+-1", "99999999999"})
        EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
}

TEST(Strings, WorkByCodePoint)
{
    EXPECT_EQ(ToUpper("straße ёж é 灯"), "STRASSE ЁЖ É 灯");
    // An overlong pair and a sequence cut short give two replacement characters in all.
    EXPECT_EQ(DecodeUtf8("a\xC0\xAF\xE7\x81"), U"a\uFFFD\uFFFD");
}

TEST(Resources, APathCannotLeaveTheContent)
{
    EXPECT_TRUE(Resources::Exists("Config/Fonts.json"));
    EXPECT_FALSE(Resources::Exists("../CMakeLists.txt"));
    EXPECT_FALSE(Resources::Exists("/etc/passwd"));
}
}
}
