/*
 * Builds the script of Episode 11 as one straight list of steps: windows, journal entries,
 * research, clue searches and a minigame. There are no branches and no results are read, so one
 * call of Initialize issues the whole list from top to bottom, and a step's place in the story is
 * its place in the code. Blank lines split the list after each clue search or minigame. Task,
 * speech and research ids carry no episode name and recur in other episodes, while journals,
 * popups and the minigame name Episode_11 themselves.
 */
#include "Scripts/Story/Episodes/EpisodeScripts.h"

namespace Lanternfold
{
// Lights Out
void ScriptConfig_Episode_11::Initialize()
{
    // Runs the ScriptConfig part before any step is added. The qualified name matters: a plain
    // Initialize() here would call this same method again without end.
    ScriptConfig::Initialize();

    ShowWindow({"FullscreenText", "fullscreen_1"});
    ShowWindow({"Task", "task_1"});
    ShowWindow({"Message", "speech_1"});
    ShowWindow({"Task", "task_2"});
    ShowWindow({"Message", "speech_2"});
    // An Office search does not follow the 0/1, 2/3, 4/5 run of the episode's own locations; here
    // the pair is 4 and 0.
    FindClueOnLocation("Office", "detective_room", "note", 4, 0, true);

    ShowWindow({"Task", "task_3"});
    ShowWindow({"Popup", "Popup_Episode_11_1"});
    ShowWindow({"Task", "task_4"});
    ShowWindow({"Message", "speech_3"});
    ShowWindow({"Task", "task_5"});
    AddJournal({"Episode_11", "journal_1", "true"});
    AssignResearch("research_1");
    ShowWindow({"Message", "speech_4"});
    ShowWindow({"Task", "task_6"});
    ShowWindow({"Video", "s1_e11_1"});
    ShowWindow({"Task", "task_7"});
    AddJournal({"Episode_11", "journal_2"});
    FindClueOnLocation("Episode_11", "operating_room", "handle", 0, 1, true);

    ShowWindow({"Task", "task_8"});
    ShowWindow({"Popup", "Popup_Episode_11_2"});
    ShowWindow({"Task", "task_9"});
    FindClueOnLocation("Episode_11", "pantry", "key", 0, 1, true);

    ShowWindow({"Task", "task_10"});
    ShowWindow({"Video", "s1_e11_2"});
    ShowWindow({"Task", "task_11"});
    // Number pairs are counted per location, not per episode. The handle took 0/1 in
    // operating_room, so the robe takes 2/3 there, although a pantry search came in between.
    FindClueOnLocation("Episode_11", "operating_room", "robe", 2, 3, true);

    ShowWindow({"Task", "task_12"});
    ShowWindow({"Popup", "Popup_Episode_11_3"});
    ShowWindow({"Task", "task_13"});
    FindClueOnLocation("Episode_11", "pantry", "journals", 2, 3, true);

    ShowWindow({"Task", "task_14"});
    // This research leads straight to a Task window, while research_1 and research_3 are each
    // followed by a Message.
    AssignResearch("research_2");
    ShowWindow({"Task", "task_15"});
    ShowWindow({"Popup", "Popup_Episode_11_4"});
    ShowWindow({"Task", "task_16"});
    FindClueOnLocation("Episode_11", "pantry", "makeup_powder", 4, 5, true);

    ShowWindow({"Task", "task_17"});
    ShowWindow({"Popup", "Popup_Episode_11_5"});
    ShowWindow({"Task", "task_18"});
    ShowWindow({"Popup", "Popup_Episode_11_6"});
    ShowWindow({"Task", "task_19"});
    LoadMinigame({"Minigame_Episode_11"});

    ShowWindow({"Task", "task_20"});
    FindClueOnLocation("Episode_11", "corridor_lobby", "photo", 0, 1, true);

    ShowWindow({"Task", "task_21"});
    ShowWindow({"Popup", "Popup_Episode_11_7"});
    ShowWindow({"Task", "task_22"});
    FindClueOnLocation("Episode_11", "corridor_lobby", "keyboard", 2, 3, true);

    ShowWindow({"Task", "task_23"});
    ShowWindow({"Video", "s1_e11_3"});
    ShowWindow({"Task", "task_24"});
    AddJournal({"Episode_11", "journal_3"});
    FindClueOnLocation("Episode_11", "corridor_lobby", "smartphone", 4, 5, true);

    ShowWindow({"Task", "task_25"});
    ShowWindow({"Message", "speech_5"});
    ShowWindow({"Task", "task_26"});
    // Fourth search in corridor_lobby, so the run goes on past 4/5 to 6/7.
    FindClueOnLocation("Episode_11", "corridor_lobby", "badge", 6, 7, true);

    ShowWindow({"Task", "task_27"});
    ShowWindow({"Popup", "Popup_Episode_11_8"});
    ShowWindow({"Task", "task_28"});
    ShowWindow({"Message", "speech_6"});
    ShowWindow({"Task", "task_29"});
    AssignResearch("research_3");
    ShowWindow({"Message", "speech_7"});
    ShowWindow({"Task", "task_30"});
    AddJournal({"Episode_11", "journal_4"});
    FindClueOnLocation("Episode_11", "hospital_basement", "valve", 0, 1, true);

    ShowWindow({"Task", "task_31"});
    ShowWindow({"Video", "s1_e11_4"});
    ShowWindow({"Task", "task_32"});
    ShowWindow({"Message", "speech_8"});
    ShowWindow({"Task", "task_33"});
    FindClueOnLocation("Episode_11", "hospital_basement", "bolt_cutter", 2, 3, true);

    ShowWindow({"Task", "task_34"});
    ShowWindow({"Popup", "Popup_Episode_11_9"});
    ShowWindow({"Task", "task_35"});
    FindClueOnLocation("Episode_11", "hospital_basement", "rope", 4, 5, true);

    ShowWindow({"Task", "task_36"});
    ShowWindow({"Popup", "Popup_Episode_11_10"});
    AddJournal({"Episode_11", "journal_5"});
    ShowWindow({"EpisodeSplash"});
    // Both numbers are passed as text, because the braced lists hold strings; only
    // FindClueOnLocation takes plain integers.
    AddJackCase({"16", "6"});
    ShowWindow({"EpisodeMap"});
}
}
