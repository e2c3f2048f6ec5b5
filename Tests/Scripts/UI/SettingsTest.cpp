/*
 * Taps through the settings window and checks what reaches the profile, the music player and the
 * text tables. OpenSettings builds the window on a stage of its own and shows it; a choice that
 * takes effect leads on to the Lobby scene, so a test that goes round again has to open the window
 * anew. The last case leaves the window out and asks the text tables for ids they do not hold.
 */
#include "Engine/Media/Audio.h"
#include "Scenes/UI/Options.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/Utils.h"
#include "Scripts/UI/Audio/Music.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/Localization/LocalizationJournal.h"
#include "Scripts/UI/Options/OptionsDialog.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
namespace
{
void OpenSettings(ShellRun& game)
{
    game.OpenStage([](const Kit::Stage& stage) { BuildOptions(stage.Popups); });
    OptionsDialog::Instance->Show();
    game.Settle();
}
}

TEST(Settings, EveryLanguageCanBeChosenAndFitsTheWindow)
{
    ShellRun game({.Width = 1024, .Height = 768});
    Profile::Data().VipSubscription = true;
    // Left steps one language down from the one that the previous round applied, 7 to 6 for
    // example. The first round has to land on 7, so it also covers the wrap from index 0.
    for (int language = 7; language >= 0; --language)
    {
        OpenSettings(game);
        const Rect window = OptionsDialog::Instance->Owner()->Find("Frame")->WorldRect();
        for (const ScreenText& text : game.Texts())
        {
            EXPECT_FALSE(text.Clipped) << text.Text;
            EXPECT_TRUE(window.Contains(Screen::ToCanvas(Harness::FromScreen(text.Area.Center())))) << text.Text;
        }
        const int before = Profile::LanguageIndex();
        ASSERT_TRUE(game.TapControl("Row/Left"));
        // The arrow changes just the choice shown in the window; the profile takes it over on
        // Apply.
        EXPECT_EQ(Profile::LanguageIndex(), before);
        ASSERT_TRUE(game.TapControl("Row/Apply"));
        ASSERT_TRUE(game.WaitForScene("Lobby"));
        EXPECT_EQ(Profile::LanguageIndex(), language);
        // Utils keeps its own copy of the unit word, which has to be renewed when the language
        // changes.
        EXPECT_EQ(Utils::Min, Localization::Get(StringName::Min));
        EXPECT_EQ(Localization::Get(StringName::Options) == "Settings", language == 0);
    }
}

TEST(Settings, TheSwitchesSilenceEffectsAndMusic)
{
    ShellRun game;
    OpenSettings(game);
    EXPECT_EQ(MusicPlayer::Track(), "Audio/Music/Playlist_2");
    Music::Instance->PlayMainMenu(true);
    game.Wait(2.5);
    ASSERT_TRUE(game.TapControl("MusicSwitch"));
    EXPECT_FALSE(MusicPlayer::IsPlaying());
    ASSERT_TRUE(game.TapControl("MusicSwitch"));
    game.Step(3);
    EXPECT_EQ(MusicPlayer::Track(), "Audio/Music/Playlist_3");
    // The limit is worked out while Playlist_3 plays: its whole length and five seconds for the
    // change of track.
    EXPECT_TRUE(
        game.WaitUntil([] { return MusicPlayer::Track() == "Audio/Music/Playlist_1"; }, MusicPlayer::Length() + 5))
        << "the theme's looping must not stay on";

    std::vector<std::string> played;
    Audio::PlayedEvent.Add(&game, [&played](const std::string& path) { played.push_back(path); });
    Sound::PlayItem(12);
    // The tap's own click still sounds, but the Stamp that follows has to be silent.
    ASSERT_TRUE(game.TapControl("SoundSwitch"));
    Sound::Play(SoundName::Stamp);
    EXPECT_EQ(played, (std::vector<std::string>{"Audio/Effects/Item12", "Audio/Effects/Click"}));
}

TEST(Settings, ResettingTheGameAlsoResetsTheMusicAndTheUnitWords)
{
    ShellRun game;
    // The new game's opening video would hold the music.
    Globals::NoVideo = true;
    const int coins = Profile::Coins();
    Profile::ChangeCoins(500, "test", "");
    Profile::SetMusic(false);
    Profile::SetLanguageIndex(int(LanguageType::Ru));
    OpenSettings(game);
    ASSERT_TRUE(game.TapControl("ResetGame"));
    ASSERT_TRUE(game.WaitForScene("Lobby"));
    game.Step(3);
    EXPECT_EQ(Profile::Coins(), coins);
    EXPECT_EQ(Utils::Min, Localization::Get(StringName::Min));
    EXPECT_TRUE(MusicPlayer::IsPlaying());
}

TEST(Settings, RestartingTheEpisodeNeedsAConfirmation)
{
    ShellRun game;
    OpenSettings(game);
    // Refusing comes first, because confirming leaves for the Lobby. A refusal uses up the full
    // two seconds of waiting.
    for (const bool confirm : {false, true})
    {
        ASSERT_TRUE(game.TapControl("RestartEpisode"));
        game.Settle();
        confirm ? void(game.TapControl("Buttons/OK")) : game.Back();
        EXPECT_EQ(game.WaitUntil([] { return SceneManager::IsOpen("Lobby"); }, 2), confirm);
    }
}

TEST(Texts, UnknownIdsAndLanguagesDoNoHarm)
{
    ShellRun game;
    Profile::Data().Language = LanguageType(42);
    EXPECT_EQ(Localization::Get(StringName::Options), "Settings");
    EXPECT_EQ(Localization::Get("Nonsense"), "<not found>");
    game.ExpectErrors("Nonsense");
    // An unknown episode gives its own id back, while an unknown field of a known episode gives
    // the not-found text. Language 42 is still set here.
    EXPECT_EQ(LocalizationJournal::Get("Episode_99", "ShortName"), "Episode_99");
    game.ExpectErrors("episode not found <Episode_99>");
    EXPECT_EQ(LocalizationJournal::Get("Episode_1", "Nonsense"), "<not found>");
    EXPECT_NE(LocalizationJournal::Get("Episode_1", "ShortName"), "<not found>");
}
}
