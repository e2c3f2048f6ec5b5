/*
 * Signs in from the player panel through Google and Facebook and checks what the player sees after
 * a success and after a failure. Both tests make the same three taps, panel, network and account,
 * waiting for each control before touching it. Each combination gets a new game, so that it starts
 * without the previous one's binding.
 */
#include "ServicesFixture.h"

#include "Scripts/Features/Player/PlayerPanel.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
TEST(PlayerPanelOnline, EitherNetworkBindsAndBringsItsPhoto)
{
    // The networks differ in what becomes of the panel: after Google it stays open and offers to
    // log out, after Facebook it is closed.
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

        EXPECT_EQ(PlayerPanel::Instance->IsVisible(), staysOpen);
        EXPECT_EQ(game.FindControl("LogOutButton").has_value(), staysOpen);
        EXPECT_EQ(Profile::Avatar(), PlayerPanel::SocialPhoto);
        // The avatar's number says only that the social photo is chosen. This shows that a picture
        // has really taken the place of the default one.
        EXPECT_NE(TopDialog::Instance->Avatar->Picture, TopDialog::Instance->DefaultPhoto);
    }
}

// The player reads why, in the game's own words, and is back at a panel that a tap can use.
TEST(PlayerPanelOnline, AServiceThatFailsGivesThePanelBack)
{
    const SilentServer silent;
    CannedServer broken;
    broken.Answer(500, R"({"errorCode":"E","message":"On fire"})");
    // The first and last texts are the game's own and so appear in German, the locale set below.
    // "On fire" comes from the service and is shown as it was sent.
    const std::pair<std::string, const char*> cases[] = {
        {silent.BaseUri(), "Der Server hat nicht rechtzeitig geantwortet."},
        {broken.BaseUri(), "On fire"},
        {"http://127.0.0.1:1", "Der Server ist nicht erreichbar."}};
    for (const auto& [baseUri, reason] : cases)
        for (const char* network : {"Google", "Facebook"})
        {
            SCOPED_TRACE(Format("{0} at {1}", network, baseUri));
            ShellRun game({.Locale = "de", .Deployment = ServicesAt(baseUri)});
            game.OpenMap();
            for (const char* control : {"Player", network, "owl"})
            {
                ASSERT_TRUE(game.WaitUntil([&] { return game.FindControl(control).has_value(); })) << control;
                game.TapControl(control);
            }
            // The limit has to leave room for the silent server, where the message appears only
            // once the game stops waiting.
            ASSERT_TRUE(game.WaitUntil([] { return MessageBoxDialog::Instance->IsVisible(); }, 40));
            game.Settle();
            EXPECT_TRUE(game.Shows(reason));
            game.TakeErrors();

            EXPECT_TRUE(game.TapControl("Buttons/OK"));
            game.Settle();
            EXPECT_TRUE(PlayerPanel::Instance->IsVisible() && !game.IsBlocked());
            EXPECT_TRUE(game.FindControl(network).has_value());

            EXPECT_FALSE(ProfileManager::User());
        }
}
}
