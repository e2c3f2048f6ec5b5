// Every story text in its real bubble, card or page, in every language, on the narrowest screen.
#include "Scenes/Play/Windows.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Episodes/DefaultEpisodeConfig.h"
#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Minigames/MinigameDialog.h"
#include "Scripts/Play/Windows/ClueDialog.h"
#include "Scripts/Story/Conversation/MessageDialog.h"
#include "Scripts/Story/Journal/JournalDialog.h"
#include "Scripts/Story/Popups/PopupDesc.h"
#include "Scripts/Story/Research/ResearchDialog.h"
#include "Scripts/Story/Screens/EpisodeSplashDialog.h"
#include "Scripts/Story/Screens/FullscreenTextDialog.h"
#include "Scripts/Story/Task/TaskDialog.h"
#include "Tests/Support/StoryRun.h"

namespace Lanternfold
{
namespace
{
// What a text may shrink to.
constexpr float SmallestReadable = 18;

// Two opposite corners are enough for an upright rectangle. The outer one is grown by 1, so that a
// text touching the edge, or over it by a rounding error, still passes.
bool IsInside(const Rect& inner, const Rect& outer)
{
    return outer.Grown(1).Contains(inner.Min) && outer.Grown(1).Contains(inner.Max);
}

// Each TEST_P below runs once for every language in the list at the end. The helpers show a text
// in its own dialog and pass the label to Fits, which makes the judgement.
class StoryTextFits : public testing::TestWithParam<LanguageType>
{
protected:
    // Game is a member and so is built before this body runs; the language is therefore set on a
    // game that already exists, and before the test opens any scene.
    StoryTextFits() { Profile::SetLanguageIndex(int(GetParam())); }

    // A text fails if it is clipped, shrunk below the readable size or partly off the screen.
    // ADD_FAILURE does not stop the test, so one run lists every text that is too long.
    void Fits(Ref<Label> label, const std::string& id)
    {
        // The layout is brought up to date first, or the sizes below could still be those of the
        // previous text.
        LayoutGroup::Force(label->Owner()->Parent());
        // World positions are measured from the middle of the canvas: one of 1000 by 700 spans
        // -500 to 500 and -350 to 350.
        const Rect screen{-Screen::CanvasSize() / 2.0f, Screen::CanvasSize() / 2.0f};
        if (label->IsClipped() || label->FittedSize() < SmallestReadable ||
            !IsInside(label->Owner()->WorldRect(), screen))
            ADD_FAILURE() << Profile::ActiveEpisode().ID << " " << id << " at size " << label->FittedSize() << ": "
                          << label->Text();
    }

    void Conversation(const MessageConfig& message, LocalizationType type)
    {
        const auto dialog = MessageDialog::Instance;
        // Every type but Usual is checked as a phone call, with the caller's name and the bubble
        // in the phone's place.
        const bool call = message.DialogType != MessageDialogType::Usual;
        dialog->Show(&message);
        if (call)
            Fits(dialog->Phone->Name, message.ID);
        for (const MessageRecordConfig& line : message.Records)
        {
            const bool left = line.Character == message.LeftCharacter.ID;
            // Bubble 0 is the player's, 1 the left character's, and 2 serves any other speaker.
            const auto bubble = dialog->Bubbles[line.Character == Globals::Player ? 0 : left ? 1 : 2];
            if (line.Character != Globals::Player)
            {
                // The bubble is placed before it is measured, because Fits and the check against
                // the skip button depend on where it is on the screen.
                if (call)
                    bubble->Owner()->SetLocalPosition(dialog->Phone->BubblePos);
                else
                    bubble->SetPosition((left ? dialog->LeftCharacter : dialog->RightCharacter)->MouthPosition());
                dialog->AboutText->SetText(EpisodeLocalization::GetCharacter(line.Character));
                Fits(dialog->AboutText, line.Character);
            }
            bubble->Show({}, GetStoryText(type, line.Phrase, EpisodeLocalization::GetMessage));
            // Skips the opening animation, so that the bubble is measured in its final state.
            bubble->Anim->JumpToEnd();
            Fits(bubble->Message, line.Phrase);
            // The top of the bubble must stay below the bottom of the skip button; even touching
            // it fails.
            EXPECT_LT(bubble->Owner()->WorldRect().Max.y, dialog->SkipButton->Owner()->WorldRect().Min.y)
                << line.Phrase;
        }
    }

    void Task(const TaskConfig& task, LocalizationType type)
    {
        TaskDialog::Instance->Show(&task, type);
        Fits(TaskDialog::Instance->Description, task.ID);
    }

    void Popup(const PopupConfig& config)
    {
        const auto host = GameAPI::Instance;
        // The popup is made by the game's own template under the same parent as in play, so its
        // caption has the real room.
        const auto popup = Instantiate([&](Node parent) { return host->PopupTemplate(parent, config); }, host->Popups);
        const auto window = popup->Show().As<PopupDialog>();
        // Puts one text into a label and judges it there. An empty id stands for an empty text and
        // is not looked up.
        const auto check = [&](Ref<Label> label, const std::string& id) {
            label->SetText(id.empty() ? "" : GetStoryText(config.LocalizationType, id, EpisodeLocalization::GetPopup));
            Fits(label, id);
        };
        for (const PopupRecordDesc& frame : config.FrameList)
        {
            // One caption serves all frames, so each text replaces the one before it and is
            // measured in turn.
            check(window->Caption, frame.ID);
            // The cast to PopupSimpleDialog is made only for frames that have a print or an
            // animated prefab, so other frames do not depend on that kind of window.
            if (!frame.Print.ID.empty())
                check(window.As<PopupSimpleDialog>()->PrintTemplate(window->Owner(), frame.Print), frame.Print.ID);
            // Only the window knows what it can animate.
            EXPECT_TRUE(frame.AnimatedPrefab.empty() ||
                        window.As<PopupSimpleDialog>()->AnimatedPrefabs.contains(frame.AnimatedPrefab))
                << config.Name << " animates " << frame.AnimatedPrefab;
        }
        for (const Popup2RecordDesc& frame : config.Frames)
            for (const StringFloatPair& caption : frame.Captions)
                check(window->Caption, caption.ID);
        // Destroyed at once, so that popups do not pile up under the host while the loop goes
        // through the rest.
        popup->Owner()->DestroyNow();
    }

    void Research(const ResearchConfig& research)
    {
        // Show takes no argument; the research to display is put into the profile before the
        // dialog opens.
        Profile::ActiveEpisode().ResearchData = {research.ID, ResearchState::InProgress, research.Seconds};
        ResearchDialog::Instance->Show();
        Fits(ResearchDialog::Instance->Message, research.ID);
        Fits(ResearchDialog::Instance->SpeedUp, research.ID);
    }

    StoryRun Game{{.Width = 1024, .Height = 768}};
};

TEST_P(StoryTextFits, InTheEpisodes)
{
    for (int episode = 1; episode < Profile::EpisodeCount(); ++episode)
    {
        Game.OpenMap(episode);
        // Fetched anew in each round, after the map is open, because the script belongs to the
        // episode just loaded.
        const auto story = EpisodeScriptConfig::Instance;
        for (const MessageConfig& message : story->Messages)
            Conversation(message, LocalizationType::Episode);
        for (const TaskConfig& task : story->Tasks)
            Task(task, LocalizationType::Episode);
        for (const PopupConfig& popup : story->Popups)
            Popup(popup);
        for (const ResearchConfig& research : story->Researches)
            Research(research);
        // The action is tested first, so the parameters are read only for ShowWindow records. The
        // first parameter names the window, and the second serves as the id in the report.
        for (const ScriptRecordConfig& record : story->Script->Records)
            if (record.ScriptAction == ScriptActionType::ShowWindow && record.ActionParams[0] == "FullscreenText")
            {
                FullscreenTextDialog::Instance->Show(record.ActionParams);
                Fits(FullscreenTextDialog::Instance->Caption, record.ActionParams[1]);
            }
        EpisodeSplashDialog::Instance->Show(std::vector<std::string>());
        Fits(EpisodeSplashDialog::Instance->Caption, "splash");
    }
}

TEST_P(StoryTextFits, OnTheClueCardsAndOverTheMinigames)
{
    for (int episode = 1; episode < Profile::EpisodeCount(); ++episode)
    {
        Game.LoadEpisode(episode);
        // The clue card needs no map, so a bare stage with only these windows is built.
        Game.OpenStage([](const Kit::Stage& stage) { BuildFinds(stage.Windows); });
        for (const ClueConfig& clue : EpisodeScriptConfig::Instance->Clues)
        {
            // The text goes straight into the label, without opening the dialog.
            ClueDialog::Instance->Clue->SetText(EpisodeLocalization::GetClue(clue.ID));
            Fits(ClueDialog::Instance->Clue, clue.ID);
        }
        for (const MinigameConfig& minigame : EpisodeScriptConfig::Instance->Minigames)
        {
            // The minigame's ID is also the name of its scene. It is set in the profile before the
            // load, and the dialog is looked up only once the game has settled.
            Profile::ActiveEpisode().MinigameID = minigame.ID;
            SceneManager::Load(minigame.ID);
            Game.Settle();
            Fits(MinigameDialog::Instance->Description, minigame.ID);
        }
    }
}

TEST_P(StoryTextFits, InTheSharedStories)
{
    // No episode's own script is read here. The type passed with each list has to match it, since
    // it decides where the texts are looked up.
    Game.OpenMap();
    const auto shared = DefaultEpisodeConfig::Instance;
    for (const MessageConfig& message : shared->MetagameDialogs)
        Conversation(message, LocalizationType::Metagame);
    for (const MessageConfig& message : shared->TutorialDialogs)
        Conversation(message, LocalizationType::Tutorial);
    for (const TaskConfig& task : shared->TutorialTasks)
        Task(task, LocalizationType::Tutorial);
    for (const MessageConfig& message : shared->EventHalloweenDialogs)
        Conversation(message, LocalizationType::Event);
    for (const TaskConfig& task : shared->EventHalloweenTasks)
        Task(task, LocalizationType::Event);
    for (const PopupConfig& popup : shared->EventPopups)
        Popup(popup);
}

TEST_P(StoryTextFits, InTheJournalWithoutScrolling)
{
    // One journal collects the entries of all episodes, and the scene is loaded only after it is
    // full.
    JournalData& journal = Profile::JournalData();
    for (int episode = 1; episode < Profile::EpisodeCount(); ++episode)
    {
        Game.LoadEpisode(episode);
        for (const ScriptRecordConfig& record : EpisodeScriptConfig::Instance->Script->Records)
            if (const auto& p = record.ActionParams; record.ScriptAction == ScriptActionType::Journal)
                journal.Add(p[0], p[1], p.size() > 2);
    }
    SceneManager::Load("Journal");
    Game.Settle();
    const auto book = SceneManager::ActiveRoot()->GetBelow<JournalDialog>();
    for (const Ref<UITableRecord>& line : book->Table)
        EXPECT_FALSE(line->Caption->IsClipped()) << line->Caption->Text();

    for (int number = 1; number <= std::ssize(journal.Records); ++number)
    {
        // Record 1 is on the right page of the opening spread. Each even record then needs a turn
        // and stands on the left, with the next odd one beside it: 2 and 3 share a spread, then 4
        // and 5.
        if (number % 2 == 0)
            book->OnNext();
        const JournalPage& page = number % 2 == 0 ? book->Left : book->Right;
        const std::string id = journal.Records[number - 1].ID + " " + journal.Records[number - 1].Value;
        Fits(page.Caption, id);
        Fits(page.Text, id);
        // Fits compares with the screen only; this asks that the whole text lie within the
        // scroll's own area.
        EXPECT_TRUE(IsInside(page.Text->Owner()->WorldRect(), page.Scroll->Owner()->WorldRect())) << id;
    }
}

// The last argument turns the language into the end of the test's name, as in
// Long/StoryTextFits.InTheEpisodes/De. A language missing from this list is not tested.
INSTANTIATE_TEST_SUITE_P(Long, StoryTextFits,
                         testing::Values(LanguageType::En, LanguageType::Ru, LanguageType::Fr, LanguageType::Jp,
                                         LanguageType::PtBr, LanguageType::Ko, LanguageType::EsEu, LanguageType::De),
                         [](const auto& run) { return EnumName(run.param); });
}
}
