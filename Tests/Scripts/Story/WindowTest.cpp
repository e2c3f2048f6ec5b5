/*
 * Plays the story's windows (video, talk, phone call, task, letter, film, splash, research and
 * journal) and checks when each lets the player go on and what it reports back. Most tests put the
 * story at a record with StartAt, let time pass, tap controls by path and then read Record, which
 * moves on when a window reports its end. Some change the loaded episode's configuration after
 * StartAt but before time runs, so that the window opens with the changed data. Waits are chosen
 * to fall on either side of a moment, so changing one shifts the checks after it.
 */
#include "Engine/Media/Audio.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Story/Conversation/MessageDialog.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Popups/PopupDesc.h"
#include "Scripts/Story/Research/ResearchDialog.h"
#include "Scripts/Story/Research/UIResearchButton.h"
#include "Scripts/Story/Task/TaskDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/Localization/LocalizationJournal.h"
#include "Tests/Support/StoryRun.h"

namespace Lanternfold
{
namespace
{
// GoogleTest builds a new fixture for every TEST_F, so Game is constructed anew before each test
// body and destroyed after it.
class StoryWindows : public testing::Test
{
protected:
    // Taps, and lets whatever that starts come to rest.
    void Tap(std::string_view control, double seconds = 1)
    {
        // A control that is missing fails the test without stopping it, and the wait still runs.
        // Pass 0 seconds to look at the state straight after the tap.
        EXPECT_TRUE(Game.TapControl(control)) << control;
        Game.Wait(seconds);
    }
    // Takes the key of a line and looks its text up, so the tests do not depend on the wording.
    bool Says(std::string_view phrase) { return Game.Shows(EpisodeLocalization::GetMessage(phrase)); }

    StoryRun Game;
};

TEST_F(StoryWindows, TheVideoCanBeSkippedAfterAMomentAndTheTextGoesByItself)
{
    Game.Wait(1.5);
    EXPECT_TRUE(MusicPlayer::IsPaused());
    EXPECT_FALSE(Game.FindControl("VideoDialog/Skip"));
    // The button is missing at 1.5 seconds and must be there at 2.5.
    Game.Wait(1);
    Tap("VideoDialog/Skip", 5);
    EXPECT_FALSE(MusicPlayer::IsPaused());
    EXPECT_EQ(Game.Record(), 1);
    EXPECT_TRUE(Game.WaitForRecord(2, 2));
    // If the skipped video still finished by itself, its second report would move the record past
    // 2 during this wait.
    Game.Wait(20);
    EXPECT_EQ(Game.Record(), 2) << "the skipped video must not report again";
}

TEST_F(StoryWindows, AConversationGoesLineByLine)
{
    Game.StartAt(1, 12);
    Game.Settle();
    const auto dialog = MessageDialog::Instance;
    EXPECT_TRUE(Says("speech_2_1"));
    EXPECT_EQ(dialog->LeftCharacter->Face1ID, "worried");
    EXPECT_FALSE(dialog->RightCharacter->Owner()->IsActive()) << "she walks in at her first line";
    EXPECT_FALSE(Game.FindControl("MessageDialog/Skip"));

    Tap("Left/About");
    EXPECT_TRUE(Game.Shows("Born on the docks"));
    // With the character's card open, this tap closes the card and does not move the talk on;
    // speech_2_1 is still the line two checks below.
    Tap("MessageDialog/Next");
    EXPECT_FALSE(Game.Shows("Born on the docks"));
    // The back key does not leave a conversation.
    Game.Back();
    EXPECT_TRUE(Says("speech_2_1"));

    // Long enough without a tap for the hint to come up; the next tap takes it away again.
    Game.Wait(5);
    EXPECT_TRUE(dialog->NextCaption->IsActive());
    Tap("MessageDialog/Next");
    EXPECT_FALSE(dialog->NextCaption->IsActive());
    EXPECT_TRUE(Says("speech_2_2"));
    // The short wait stops in the middle of the change to the third line, where input is held. The
    // 1.5 seconds after it let the change finish.
    Tap("MessageDialog/Next", 0.6);
    EXPECT_TRUE(Game.IsBlocked());
    Game.Wait(1.5);
    EXPECT_TRUE(Says("speech_2_3"));
    for (int line = 4; line <= 6; ++line)
        Tap("MessageDialog/Next");
    EXPECT_TRUE(Says("speech_2_6"));
    EXPECT_EQ(Game.Record(), 12);
    Tap("MessageDialog/Next");
    EXPECT_EQ(Game.Record(), 14);
}

TEST_F(StoryWindows, SkippingWhileALineChangesEndsTheConversationOnce)
{
    Game.StartAt(1, 2);
    Game.Settle();
    // No time passes between the two taps, so the skip arrives while the line is still changing.
    // Were both to end the talk, it would report twice; one report takes the record from 2 to 3.
    Tap("MessageDialog/Next", 0);
    Tap("MessageDialog/Skip", 3);
    EXPECT_EQ(Game.Record(), 3);
    EXPECT_FALSE(Game.IsBlocked());
}

TEST_F(StoryWindows, ThePhoneRingsUntilItIsTakenAndCountsOnlyAnAnsweredCall)
{
    using enum MessageDialogType;
    for (const MessageDialogType type : {PhoneCallIn, PhoneCallOutUnavailable})
    {
        Game.StartAt(1, 2);
        // StartAt has set the record, but the talk has not opened yet. Changing its type here,
        // before the wait, makes it open as a phone call.
        FindByID(EpisodeScriptConfig::Instance->Messages, "speech_1")->DialogType = type;
        Game.Wait(2);
        const auto phone = MessageDialog::Instance->Phone;
        EXPECT_TRUE(phone->IsCalling());
        EXPECT_TRUE(phone->PanelTwoButtons->IsActive());
        EXPECT_EQ(phone->AnswerKey->IsActive(), type == PhoneCallIn) << "a call going out can only be hung up";
        // An incoming call stops ringing when it is answered. The outgoing one is left alone and
        // gives up within the 2.5 seconds.
        if (type == PhoneCallIn)
            Tap("MessageDialog/Next", 0);
        else
            Game.Wait(2.5);
        EXPECT_FALSE(phone->IsCalling());
        // The ringing has ended but the talk has not begun: the first line comes up during the
        // next four seconds.
        EXPECT_FALSE(Says("speech_1_1"));
        Game.Wait(4);
        EXPECT_TRUE(Says("speech_1_1"));
        // The timer counts from the answer, so the call that was never taken shows no time.
        EXPECT_EQ(phone->Timer->Text(), type == PhoneCallIn ? "0:02" : "");
    }
}

TEST_F(StoryWindows, OnlyTheStorysOwnTaskReportsToIt)
{
    Game.StartAt(1, 15);
    Game.Settle();
    EXPECT_TRUE(Game.Shows(EpisodeLocalization::GetTask("task_3")));
    Tap("Frame/Next");
    EXPECT_EQ(Game.Record(), 16);

    int hidden = 0;
    // The listener is added after the story's own task has closed, so it counts just the borrowed
    // one.
    TaskDialog::Instance->HidedEvent.Add([&] { ++hidden; });
    // Show is given the address of this local, so it is declared in the test body, where it
    // outlives the window's use of it below.
    const TaskConfig task{"borrowed"};
    TaskDialog::Instance->Show(&task, LocalizationType::Tutorial);
    Game.ExpectErrors("");
    Game.Settle();
    Tap("Frame/Next");
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Game.Record(), 16);
}

TEST_F(StoryWindows, ALetterIsReadWholeThenCloseUpAndTakesATapForEachRemark)
{
    Game.StartAt(1, 25);
    const std::string letter = EpisodeLocalization::GetPopup("Popup_Episode_1_Letter_1");
    // The sheet with nothing said, the type under a glass with the first remark, and the sheet again with the last.
    const std::vector<std::pair<bool, std::string>> frames = {
        {true, ""}, {false, "Popup_Episode_1_Letter_2"}, {true, "Popup_Episode_1_Letter_3"}};
    for (const auto& [printed, remark] : frames)
    {
        Game.Wait(1);
        EXPECT_EQ(Game.Shows(letter), printed) << remark;
        EXPECT_EQ(PopupSimpleDialog::Instance->CaptionPanel->IsActive(), !remark.empty()) << remark;
        if (!remark.empty())
        {
            EXPECT_TRUE(Game.Shows(EpisodeLocalization::GetPopup(remark)));
        }
        Tap("PopupSimpleDialog/Next");
    }
    EXPECT_EQ(Game.Record(), 26);
    // The finished popup is removed from its parent, not merely hidden.
    EXPECT_EQ(GameAPI::Instance->Popups->ChildCount(), 0);
}

TEST_F(StoryWindows, AnAnimatedObjectPlaysOverItsFrameAndHoldsTapsMeanwhile)
{
    Game.StartAt(1, 25);
    // A reading glass over the first frame; the second has no object, and its time alone holds nothing back.
    auto& frames =
        FindBy(EpisodeScriptConfig::Instance->Popups, &PopupConfig::Name, "Popup_Episode_1_Letter")->FrameList;
    frames[0].ID = "Popup_Episode_1_Letter_2";
    frames[0].AnimatedPrefab = "Magnifier";
    frames[0].AnimatedTime = 1.6f;
    frames[1].AnimatedTime = 3;
    // The frames are changed by now, so this first step can open the popup with them.
    Game.Step();
    const auto window = PopupSimpleDialog::Instance;
    const auto glass = window->Owner()->Find("Magnifier")->Get<Animation>();
    EXPECT_FALSE(glass->IsPlaying()) << "it waits for the fade from black";
    Game.Wait(0.6);
    EXPECT_TRUE(glass->IsPlaying());

    // This tap comes about 0.6 seconds in, while the object holds taps for 1.6, and must be
    // ignored: the glass is still there afterwards.
    Tap("PopupSimpleDialog/Next", 0.6);
    EXPECT_TRUE(glass) << "the tap came while the glass was still moving";
    // The waits add up to 0.6 + 0.6 + 5.2 = 6.4 seconds with no hint yet; 0.4 more, at 6.8, it is
    // up.
    Game.Wait(5.2);
    EXPECT_FALSE(window->NextCaption->IsActive()) << "the hint waits for the object's time first";
    Game.Wait(0.4);
    EXPECT_TRUE(window->NextCaption->IsActive());

    Tap("PopupSimpleDialog/Next", 0);
    EXPECT_FALSE(window->Owner()->Find("Magnifier"));
    // The second frame has a time of 3 but no object, so a tap passes it at once and the last
    // remark appears.
    Tap("PopupSimpleDialog/Next", 0);
    EXPECT_TRUE(Game.Shows(EpisodeLocalization::GetPopup("Popup_Episode_1_Letter_3")));
    Tap("PopupSimpleDialog/Next");
    EXPECT_EQ(Game.Record(), 26);
}

TEST_F(StoryWindows, AFilmKeepsItsPictureBetweenCaptions)
{
    Game.StartAt(1, 25);
    PopupConfig& film = *FindBy(EpisodeScriptConfig::Instance->Popups, &PopupConfig::Name, "Popup_Episode_1_Letter");
    film.Kind = PopupKind::Timed;
    // One picture carries two captions, a line of text and an empty one, for a second each.
    film.Frames = {{{{"Popup_Episode_1_Letter_2", 1}, {"", 1}}, film.FrameList[0].Picture}};
    film.DelayTimer = film.AppearTimer = film.DisappearTimer = 1;
    // Half a second in, so that the samples taken one second apart fall in the middle of each
    // phase.
    Game.Wait(0.5);
    const auto window = GameAPI::Instance->Popups->GetBelow<Popup2Dialog>();
    // The picture's and the caption's alpha in the middle of each second.
    for (const Vec2 alpha : {Vec2(0, 0), Vec2(0.5f, 0.5f), Vec2(1, 1), Vec2(1, 0.5f), Vec2(1, 0), Vec2(1, 0.5f),
                             Vec2(1, 1), Vec2(0.5f, 0.5f)})
    {
        EXPECT_NEAR(window->Picture->Owner()->Alpha, alpha.x, 0.2);
        EXPECT_NEAR(window->Caption->Owner()->Alpha, alpha.y, 0.2);
        Game.Wait(1);
    }
    EXPECT_TRUE(Game.WaitForRecord(26, 1));
}

TEST_F(StoryWindows, TheSplashCanBeLeftOnlyAfterItsStamp)
{
    Game.StartAt(4, 167);
    Game.Wait(1.8);
    // The button is missing at 1.8 seconds and can be tapped at 2.8, and leaving the splash
    // completes the episode.
    EXPECT_FALSE(Game.FindControl("Continue"));
    Game.Wait(1);
    Tap("Continue");
    EXPECT_TRUE(Profile::ActiveEpisode().Completed());
}

TEST_F(StoryWindows, AResearchRunsOnWhileItsWindowIsShutAndMustBeCollected)
{
    Game.StartAt(1, 30);
    Game.Settle();
    // The story is now waiting for this event, so it stays put while the window is shut.
    EXPECT_EQ(Profile::Data().LastEvent, ScriptEventType::ResearchCompleted);
    Game.Back();
    Game.Settle();
    EXPECT_FALSE(ResearchDialog::Instance->IsVisible());

    const auto button = EpisodeMapDialog::Instance->ResearchButton;
    // Any time from 0:50 to 0:59 passes, which leaves room for the seconds spent opening and
    // closing the window.
    EXPECT_EQ(button->Caption->Text().substr(0, 3), "0:5");
    // Less than a minute is left, so 60 seconds away are enough to finish it.
    Game.Away(60);
    Game.Settle();
    EXPECT_EQ(button->Caption->Text(), Localization::Get(StringName::ButtonResearchCompleted));
    Tap("Story/Research");
    // A finished research cannot be dismissed with the back key: the Complete button is still
    // there to be tapped.
    Game.Back();
    Game.Settle();
    Tap("Buttons/Complete");
    EXPECT_EQ(Profile::ActiveEpisode().ResearchData.State, ResearchState::None);
    EXPECT_TRUE(MessageDialog::Instance->IsVisible());
}

TEST_F(StoryWindows, ASpeedUpCostsDiamondsOrOpensTheShop)
{
    Game.StartAt(1, 46);
    Game.Settle();
    // A reference into the profile, so the later checks see its current state.
    const ResearchData& research = Profile::ActiveEpisode().ResearchData;
    Profile::Data().Diamonds = 0;
    Tap("SpeedUp");
    EXPECT_EQ(TopDialog::Instance->CurrentPanel(), TopDialog::PanelType::Shop);
    EXPECT_EQ(research.State, ResearchState::InProgress);
    Game.Back();
    Game.Settle();

    // The price depends on the time left, so it is worked out just before the tap. Owning exactly
    // that much must be enough and leaves 0.
    Profile::Data().Diamonds = DataBase::MetagameConfig().GetSpeedUpCost(research.SecondsRemaining);
    Tap("SpeedUp");
    EXPECT_EQ(Profile::Diamonds(), 0);
    EXPECT_TRUE(Game.FindControl("Buttons/Complete"));
}

TEST_F(StoryWindows, AVideoShortensAResearchOrFinishesIt)
{
    Globals::AllowAds = true;
    Game.StartAt(1, 46);
    Game.Settle();
    ResearchData& research = Profile::ActiveEpisode().ResearchData;
    // One video takes off SkipTimeForVideoSeconds and leaves 100, less the seconds that pass
    // during the taps; hence 95, give or take 5.
    research.SecondsRemaining = DataBase::MetagameConfig().SkipTimeForVideoSeconds + 100;
    Tap("Buttons/Ad", 6);
    Tap("Foot/Close");
    EXPECT_NEAR(research.SecondsRemaining, 95, 5);
    EXPECT_FALSE(Game.FindControl("Buttons/Complete"));

    Tap("Buttons/Ad", 6);
    Tap("Foot/Close");
    // The second video is worth more than what is left, and the time stops at 0 instead of going
    // below it.
    EXPECT_EQ(research.SecondsRemaining, 0);
    EXPECT_TRUE(Game.FindControl("Buttons/Complete"));
}

TEST_F(StoryWindows, AResearchThatTheEpisodeLacksDoesNotHoldTheStory)
{
    Game.LoadEpisode(1);
    // Cleared after the episode is loaded and before the lobby opens, so the story reaches a
    // research it cannot find.
    EpisodeScriptConfig::Instance->Researches.clear();
    Profile::ActiveEpisode().Record = 30;
    Game.OpenLobby();
    Game.Settle();
    EXPECT_TRUE(MessageDialog::Instance->IsVisible());

    // The same from a save that is already waiting for it.
    Game.OpenStage();
    // Written by hand as a save would hold it: the event awaited and the research in progress. The
    // story must drop the wait and reset the state to None.
    Profile::Data().LastEvent = ScriptEventType::ResearchCompleted;
    Profile::ActiveEpisode().ResearchData.State = ResearchState::InProgress;
    Game.OpenLobby();
    Game.Settle();
    EXPECT_TRUE(MessageDialog::Instance->IsVisible());
    EXPECT_EQ(Profile::ActiveEpisode().ResearchData.State, ResearchState::None);
    // One report from each half. The story set out from record 30 and had come to 33 when it found
    // nothing to wait for.
    EXPECT_EQ(std::ranges::count(Game.TakeErrors(), "No research to wait for at record 33"), 2);
}

TEST_F(StoryWindows, TheJournalTurnsBySpreads)
{
    JournalData& journal = Profile::JournalData();
    // The last argument is true for the first entry alone, while Records is still empty; Episode_2
    // gets its own true below.
    for (const char* entry : {"journal_1", "journal_2", "journal_3", "journal_4"})
        journal.Add("Episode_1", entry, journal.Records.empty());
    journal.Add("Episode_2", "journal_1", true);
    SceneManager::Load("Journal");
    Game.Settle();
    EXPECT_FALSE(Game.FindControl("Book/Previous"));
    EXPECT_FALSE(Game.FindControl("Line3"));

    Tap("Line2");
    // Page moves by twos: 4 is the spread with the last entry of the first episode beside the
    // first of the second, and stepping back gives 2.
    EXPECT_EQ(journal.Page, 4);
    EXPECT_TRUE(Game.Shows(LocalizationJournal::Get("Episode_1", "journal_4")));
    EXPECT_TRUE(Game.Shows(LocalizationJournal::Get("Episode_2", "journal_1")));
    EXPECT_FALSE(Game.FindControl("Book/Next"));
    Tap("Book/Previous");
    EXPECT_EQ(journal.Page, 2);
    Tap("JournalBegin");
    EXPECT_EQ(journal.Page, 0);
    Game.Back();
    EXPECT_TRUE(Game.WaitForScene("Lobby"));
}
}
}
