/*
 * Builds the script of Episode 6 as a flat series of steps, run once from top to bottom. Twelve
 * searches are spread evenly over makeup_room, safe, backstreet and circus_wagon, three at each,
 * but only those in circus_wagon come one after another. Between them, messages and tasks
 * alternate and lead to four research jobs and ten journal entries. There is a single minigame,
 * placed after the last search in safe.
 */
#include "Scripts/Story/Episodes/EpisodeScripts.h"

namespace Lanternfold
{
// The Bullet Catch
void ScriptConfig_Episode_6::Initialize()
{
    // Calls the ScriptConfig version by name, so that its setup is done before any step and the
    // method does not recurse.
    ScriptConfig::Initialize();

    ShowWindow({"Message", "speech_1"});
    ShowWindow({"FullscreenText", "fullscreen_1"});
    ShowWindow({"Task", "task_1"});
    ShowWindow({"Message", "speech_2"});
    ShowWindow({"Task", "task_2"});
    // The extra "true" goes with journal_1 alone. The nine later entries have two values, so a new
    // entry further down should have two as well.
    AddJournal({"Episode_6", "journal_1", "true"});
    FindClueOnLocation("Episode_6", "makeup_room", "tablecloth", 0, 1, true);

    ShowWindow({"Task", "task_3"});
    ShowWindow({"Message", "speech_3"});
    ShowWindow({"Task", "task_4"});
    ShowWindow({"Message", "speech_4"});
    ShowWindow({"Task", "task_5"});
    AssignResearch("research_1");
    ShowWindow({"Message", "speech_5"});
    ShowWindow({"Task", "task_6"});
    FindClueOnLocation("Episode_6", "safe", "cartridges", 0, 1, true);

    ShowWindow({"Task", "task_7"});
    ShowWindow({"Message", "speech_6"});
    ShowWindow({"Task", "task_8"});
    AddJournal({"Episode_6", "journal_2"});
    FindClueOnLocation("Episode_6", "backstreet", "footprints", 0, 1, true);

    ShowWindow({"Task", "task_9"});
    ShowWindow({"Message", "speech_7"});
    ShowWindow({"Task", "task_10"});
    AddJournal({"Episode_6", "journal_3"});
    FindClueOnLocation("Episode_6", "backstreet", "videcam", 2, 3, true);

    ShowWindow({"Task", "task_11"});
    ShowWindow({"Message", "speech_8"});
    ShowWindow({"Task", "task_12"});
    AssignResearch("research_2");
    ShowWindow({"Message", "speech_9"});
    ShowWindow({"Task", "task_13"});
    AddJournal({"Episode_6", "journal_4"});
    // Second search in safe. It takes 2/3 because cartridges had 0/1, even though two backstreet
    // searches lie between them and used the same numbers for their own location.
    FindClueOnLocation("Episode_6", "safe", "newspaper", 2, 3, true);

    ShowWindow({"Task", "task_14"});
    ShowWindow({"Popup", "Popup_Episode_6_1"});
    ShowWindow({"Message", "speech_10"});
    ShowWindow({"Task", "task_15"});
    AddJournal({"Episode_6", "journal_5"});
    ShowWindow({"Message", "speech_11"});
    ShowWindow({"Task", "task_16"});
    FindClueOnLocation("Episode_6", "circus_wagon", "jacket", 0, 1, true);

    ShowWindow({"Task", "task_17"});
    ShowWindow({"Message", "speech_12"});
    ShowWindow({"Task", "task_18"});
    AddJournal({"Episode_6", "journal_6"});
    ShowWindow({"Message", "speech_13"});
    ShowWindow({"Task", "task_19"});
    // The three searches in circus_wagon follow each other, so here the pairs can be read off in
    // sequence: jacket 0/1, shoes 2/3, pocket watch 4/5.
    FindClueOnLocation("Episode_6", "circus_wagon", "shoes", 2, 3, true);

    ShowWindow({"Task", "task_20"});
    ShowWindow({"Message", "speech_14"});
    ShowWindow({"Task", "task_21"});
    AddJournal({"Episode_6", "journal_7"});
    FindClueOnLocation("Episode_6", "circus_wagon", "pocket_watch", 4, 5, true);

    ShowWindow({"Task", "task_22"});
    ShowWindow({"Message", "speech_15"});
    ShowWindow({"Task", "task_23"});
    ShowWindow({"Message", "speech_16"});
    ShowWindow({"Task", "task_24"});
    AssignResearch("research_3");
    ShowWindow({"Message", "speech_17"});
    ShowWindow({"Task", "task_25"});
    AddJournal({"Episode_6", "journal_8"});
    FindClueOnLocation("Episode_6", "safe", "casket", 4, 5, true);

    ShowWindow({"Task", "task_26"});
    // The casket is found, task_26 is shown and then the minigame loads. Its popup follows at
    // once, before task_27.
    LoadMinigame({"Minigame_Episode_6"});

    ShowWindow({"Popup", "Popup_Episode_6_2"});
    ShowWindow({"Task", "task_27"});
    ShowWindow({"Message", "speech_18"});
    ShowWindow({"Task", "task_28"});
    AddJournal({"Episode_6", "journal_9"});
    ShowWindow({"Message", "speech_19"});
    ShowWindow({"Task", "task_29"});
    ShowWindow({"Message", "speech_20"});
    ShowWindow({"Task", "task_30"});
    // Makeup_room was last searched in the first block, where the tablecloth had 0/1. The photo
    // continues with 2/3 and the key below with 4/5.
    FindClueOnLocation("Episode_6", "makeup_room", "photo", 2, 3, true);

    ShowWindow({"Task", "task_31"});
    ShowWindow({"Popup", "Popup_Episode_6_3"});
    ShowWindow({"Task", "task_32"});
    ShowWindow({"Message", "speech_21"});
    ShowWindow({"Task", "task_33"});
    FindClueOnLocation("Episode_6", "makeup_room", "key", 4, 5, true);

    ShowWindow({"Task", "task_34"});
    // One task is all that separates this search from the key. The location switches to
    // backstreet, whose run stood at 2/3 after the camera, so the suitcase gets 4/5.
    FindClueOnLocation("Episode_6", "backstreet", "brown_suitcase", 4, 5, true);

    ShowWindow({"Task", "task_35"});
    ShowWindow({"Message", "speech_22"});
    ShowWindow({"Task", "task_36"});
    AssignResearch("research_4");
    ShowWindow({"Message", "speech_23"});
    ShowWindow({"Task", "task_37"});
    AddJournal({"Episode_6", "journal_10"});
    // The last popup follows the last journal entry, and the script then closes with the splash
    // and the map.
    ShowWindow({"Popup", "Popup_Episode_6_4"});
    ShowWindow({"EpisodeSplash"});
    ShowWindow({"EpisodeMap"});
}
}
