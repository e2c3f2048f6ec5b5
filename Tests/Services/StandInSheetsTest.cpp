#include "ServicesFixture.h"

#include "Platform/Ads.h"
#include "Platform/GamesService.h"
#include "Platform/Sharing.h"
#include "Platform/SocialNetwork.h"
#include "Platform/Store.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Services/Ads/AdsManager.h"

namespace Lanternfold
{
namespace
{
// Every sheet, with its longest notice, keeps all its words in view in every language and on both shapes of screen.
TEST(StandInSheets, ShowTheirWholeTextInEveryLanguage)
{
    // The name is the start of the sheet's path, as in "StoreSheet/". The calls are wrapped in
    // functions so that each runs inside the game of its round, not when the table is built.
    const std::pair<const char*, std::function<void()>> sheets[] = {
        {"Store", [] { Store::Current().Purchase(DataBase::MetagameConfig().Products.front().ID_Android); }},
        {"SignIn", [] { SocialNetwork::Current().Login({"public_profile"}, {}); }},
        {"Share", [] { Sharing::Current().ShareText("Lanternfold", "", "Come and find the lost lantern with me."); }},
        {"Ad", [] { AdsManager::Instance->ShowRewardedVideo(AdsConfig::AdsPlacement::get_spin, {}); }},
        {"Games", [] { GamesService::Current().ShowAchievements(); }},
    };
    for (const std::string locale : {"en", "ru", "fr", "ja", "pt-BR", "ko", "es", "de"})
        for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}})
        {
            // A new game for each pair of language and size, 16 in all; the five sheets share it.
            OnlineGame game(HarnessOptions{.Width = width, .Height = height, .Locale = locale});
            for (const auto& [name, open] : sheets)
            {
                open();
                game.Wait(1);
                const std::string sheet = Format("{0}Sheet/", name);
                int seen = 0;
                for (const ScreenText& text : game.Texts())
                    if (text.Path.find(sheet) != std::string::npos && !text.Text.empty())
                    {
                        ++seen;
                        EXPECT_FALSE(text.Clipped) << locale << " " << width << "x" << height << ": " << text.Text;
                        const Rect screen{{0, 0}, {width, height}};
                        EXPECT_TRUE(screen.Contains(text.Area.Min) && screen.Contains(text.Area.Max)) << text.Text;
                    }
                // A sheet that did not open would have no text to fail on, so at least three texts
                // must have been checked.
                EXPECT_GE(seen, 3) << name << " in " << locale;
                // Closes the sheet, so that the next one opens on a clear screen.
                game.Back();
                game.Wait(1);
            }
        }
}
}
}
