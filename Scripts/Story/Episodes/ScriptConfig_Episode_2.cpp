/*
 * Builds the script of Episode 2 as a fixed sequence of calls, without branches or loops. Each
 * block opens with a task, apart from the first, and ends in a clue search or the minigame;
 * messages, research and journal entries fill the space between. Nine searches are shared evenly
 * by beach_house, zoo_storage and rv. The script closes with the splash, a last journal entry and
 * a row of tutorial windows.
 */
#include "Scripts/Story/Episodes/EpisodeScripts.h"

namespace Lanternfold
{
// The Dog That Slept
void ScriptConfig_Episode_2::Initialize()
{
    // Called with the class name so that the ScriptConfig version runs; without it the method
    // would call itself forever.
    ScriptConfig::Initialize();

    ShowWindow({"Message", "speech_1"});
    ShowWindow({"FullscreenText", "fullscreen_1"});
    ShowWindow({"Task", "task_1"});
    ShowWindow({"Message", "speech_2"});
    ShowWindow({"Task", "task_2"});
    // Only this first entry carries the extra "true"; the seven later ones pass just the episode
    // and the journal id.
    AddJournal({"Episode_2", "journal_1", "true"});
    FindClueOnLocation("Episode_2", "beach_house", "dog", 0, 1, true);

    ShowWindow({"Task", "task_3"});
    ShowWindow({"Message", "speech_3"});
    ShowWindow({"Task", "task_4"});
    FindClueOnLocation("Episode_2", "beach_house", "dart", 2, 3, true);

    ShowWindow({"Task", "task_5"});
    ShowWindow({"Message", "speech_4"});
    ShowWindow({"Task", "task_6"});
    AssignResearch("research_1");
    ShowWindow({"Message", "speech_6"});
    ShowWindow({"Message", "speech_5"});
    AddJournal({"Episode_2", "journal_2"});
    ShowWindow({"Task", "task_7"});
    ShowWindow({"Message", "speech_7"});
    ShowWindow({"Task", "task_8"});
    FindClueOnLocation("Episode_2", "zoo_storage", "veterinary_case", 0, 1, true);

    ShowWindow({"Task", "task_9"});
    ShowWindow({"Message", "speech_8"});
    ShowWindow({"Task", "task_10"});
    AssignResearch("research_2");
    ShowWindow({"Message", "speech_9"});
    ShowWindow({"Task", "task_11"});
    AddJournal({"Episode_2", "journal_3"});
    // A return to beach_house after a search in zoo_storage. The pair goes on from where that
    // location stopped: dog 0/1, dart 2/3, tire_print 4/5. A further clue here would continue from
    // 6/7 to keep the pattern.
    FindClueOnLocation("Episode_2", "beach_house", "tire_print", 4, 5, true);

    ShowWindow({"Task", "task_12"});
    ShowWindow({"Message", "speech_10"});
    ShowWindow({"Task", "task_13"});
    AssignResearch("research_3");
    ShowWindow({"Message", "speech_11"});
    ShowWindow({"Task", "task_14"});
    ShowWindow({"Message", "speech_12"});
    ShowWindow({"Task", "task_15"});
    FindClueOnLocation("Episode_2", "zoo_storage", "keys", 2, 3, true);

    ShowWindow({"Task", "task_16"});
    // The minigame is a step like the others and its outcome is not read here; task_17 is simply
    // the next call.
    LoadMinigame({"Minigame_Episode_2"});

    ShowWindow({"Task", "task_17"});
    FindClueOnLocation("Episode_2", "zoo_storage", "photo", 4, 5, true);

    ShowWindow({"Task", "task_18"});
    ShowWindow({"Popup", "Popup_Episode_2_Photo"});
    ShowWindow({"Task", "task_19"});
    ShowWindow({"Message", "speech_13"});
    ShowWindow({"Task", "task_20"});
    AddJournal({"Episode_2", "journal_4"});
    ShowWindow({"Message", "speech_14"});
    ShowWindow({"Task", "task_21"});
    // The sale is placed directly before a research step, as in the other episodes that show one.
    ShowSale({"Sale1"});
    AssignResearch("research_4");
    ShowWindow({"Message", "speech_15"});
    ShowWindow({"Task", "task_22"});
    FindClueOnLocation("Episode_2", "rv", "bracelet", 0, 1, true);

    ShowWindow({"Task", "task_23"});
    ShowWindow({"Message", "speech_16"});
    ShowWindow({"Task", "task_24"});
    AddJournal({"Episode_2", "journal_5"});
    FindClueOnLocation("Episode_2", "rv", "certificate", 2, 3, true);

    ShowWindow({"Task", "task_25"});
    // A popup id need not match the clue id: the clue is "certificate" and its popup is named
    // DriverLicense. They are separate strings, so renaming one does not change the other.
    ShowWindow({"Popup", "Popup_Episode_2_DriverLicense"});
    ShowWindow({"Task", "task_26"});
    ShowWindow({"Message", "speech_17"});
    ShowWindow({"Task", "task_27"});
    AddJournal({"Episode_2", "journal_6"});
    FindClueOnLocation("Episode_2", "rv", "newspaper", 4, 5, true);

    ShowWindow({"Task", "task_28"});
    ShowWindow({"Popup", "Popup_Episode_2_Newspaper1"});
    ShowWindow({"Task", "task_29"});
    ShowWindow({"Message", "speech_18"});
    ShowWindow({"Task", "task_30"});
    AddJournal({"Episode_2", "journal_7"});
    AssignResearch("research_5");
    ShowWindow({"Message", "speech_19"});
    ShowWindow({"Popup", "Popup_Episode_2_Newspaper2"});
    ShowWindow({"EpisodeSplash"});
    // This entry comes after the splash, unlike the earlier ones, and before the tutorials that
    // end the script.
    AddJournal({"Episode_2", "journal_8"});
    ShowWindow({"Tutorial", "Rate"});
    ShowWindow({"Tutorial", "PeterTernerCasino"});
    ShowWindow({"Tutorial", "VipSubscription"});
    ShowWindow({"Tutorial", "AvatarIntro"});
    ShowWindow({"Tutorial", "AvatarButton"});
}
}
