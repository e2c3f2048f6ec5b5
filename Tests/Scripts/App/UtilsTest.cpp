/*
 * Checks the text helpers against tables of input and expected output: scores, durations, account
 * ids and lists of enum names. No simulated run is started for them.
 */
#include "Scripts/App/Utils.h"
#include "Scripts/App/TxtHelper.h"
#include "Scripts/Data/Profile/LanguageType.h"

#include <gtest/gtest.h>

namespace Lanternfold
{
TEST(Formatting, WritesScoresAndDurations)
{
    // Smaller units are cut off, not rounded: 190800 seconds are 2 days (172800) and 18000
    // seconds, which makes 5 hours, and 5.9996 seconds keep 999 milliseconds.
    const std::pair<std::string, std::string> cases[] = {
        {Utils::ScoreToString(999), "999"},
        {Utils::ScoreToString(1234567), "1 234 567"},
        {Utils::ScoreToString(-250), "-250"},
        {Utils::TimeToMinSec(0.5), "0"},
        {Utils::TimeToMinSec(59.9), "59 sec"},
        {Utils::TimeToMinSec(150), "2 min 30 sec"},
        {Utils::TimeToMinSec(3600), "60 min"},
        {Utils::TimeToStringClever(9), "0:09"},
        {Utils::TimeToStringClever(3600), "1h 0min"},
        {Utils::TimeToStringClever(86399), "23h 59min"},
        {Utils::TimeToStringClever(190800), "2d 5h"},
        {Utils::TimeToStringMS(3725), "62:05"},
        {Utils::TimeToStringMilliseconds(83.045f, "<b>"), "1:23<b>:045"},
        {Utils::TimeToStringMilliseconds(5.9996, ""), "0:05:999"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(Formatting, TellsAnAccountsIdFromAGuests)
{
    for (const char* id : {"3f2504e0-4f89-11d3-9a0c-0305e82c3301", "{3F2504E0-4F89-11D3-9A0C-0305E82C3301}",
                           "3f2504e04f8911d39a0c0305e82c3301"})
        EXPECT_TRUE(Utils::IsGuid(id)) << id;
    // The id of zeros is well formed but must not count as an account, and the last one ends in g,
    // which is no hexadecimal digit.
    for (const char* id : {"", "guest", "00000000-0000-0000-0000-000000000000", "3f2504e0-4f89-11d3-9a0c-0305e82c330g"})
        EXPECT_FALSE(Utils::IsGuid(id)) << id;
}

TEST(Formatting, ReadsListsOfEnumNames)
{
    EXPECT_EQ(TxtHelper::ToEnumArray<LanguageType>("\"En\", \"De\""),
              (std::vector{LanguageType::En, LanguageType::De}));
    EXPECT_THROW(TxtHelper::ToEnumArray<LanguageType>("En,de"), EngineError);
}
}
