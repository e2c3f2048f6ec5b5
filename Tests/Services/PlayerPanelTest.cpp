#include "ServicesFixture.h"

#include "Scripts/Features/Player/PlayerPanel.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
TEST(PlayerPanelOnline, EitherNetworkBindsAndBringsItsPhoto)
{
    for (const auto& [network, staysOpen] : {std::pair{"Google", true}, {"Facebook", false}})
    {
        SCOPED_TRACE(network);
        const LocalServices services;
        ShellRun game({.Deployment = services.Deployment()});
        game.OpenMap();
        for (const char* control : {"Player", network, "owl"})
        {
            ASSERT_TRUE(game.WaitUntil([&] { return game.FindControl(control).has_value(); })) << control;
            game.TapControl(control);
        }
        ASSERT_TRUE(game.WaitUntil([] { return ProfileManager::User() && !UIManager::Blocked(); }));
        game.Settle();
        game.ExpectErrors("no saved progress");

        EXPECT_EQ(PlayerPanel::Instance->IsVisible(), staysOpen);
        EXPECT_EQ(game.FindControl("LogOutButton").has_value(), staysOpen);
        EXPECT_EQ(Profile::Avatar(), PlayerPanel::SocialPhoto);
        EXPECT_NE(TopDialog::Instance->Avatar->Picture, TopDialog::Instance->DefaultPhoto);
    }
}
}
