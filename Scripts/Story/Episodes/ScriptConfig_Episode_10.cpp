/*
 * Lays down the tenth episode's story, record by record in the order of play. Its thirteen
 * searches move to and fro between a gas station, a camp, a church and a prison, with
 * conversations, tasks and research between them, and a minigame comes shortly before the end. The
 * ids of each kind count up from 1 through the episode, but a save goes by position, not by id.
 */
#include "Scripts/Story/Episodes/EpisodeScripts.h"

namespace Lanternfold
{
// The Road to Saint Brannock
void ScriptConfig_Episode_10::Initialize()
{
    ScriptConfig::Initialize();

    ShowWindow({"Message", "speech_1"});
    ShowWindow({"Task", "task_1"});
    ShowWindow({"Popup", "Popup_Episode_10_1"});
    ShowWindow({"FullscreenText", "fullscreen_1"});
    // The first journal entry is the only one of the five with a third string.
    AddJournal({"Episode_10", "journal_1", "true"});
    ShowWindow({"Message", "speech_2"});
    ShowWindow({"Task", "task_2"});
    AssignResearch("research_1");
    ShowWindow({"Message", "speech_3"});
    ShowWindow({"Task", "task_3"});
    FindClueOnLocation("Episode_10", "gas_station", "milk_shake", 0, 1, true);

    ShowWindow({"Task", "task_4"});
    ShowWindow({"Message", "speech_4"});
    ShowWindow({"Task", "task_5"});
    AssignResearch("research_2");
    ShowWindow({"Message", "speech_5"});
    ShowWindow({"Task", "task_6"});
    AddJournal({"Episode_10", "journal_2"});
    // Searches of one place take their numbers in turn: the gas station has 0, 1 and then 2, 3,
    // and goes on to 4, 5 and 6, 7 further down.
    FindClueOnLocation("Episode_10", "gas_station", "phone_book", 2, 3, true);

    ShowWindow({"Task", "task_7"});
    ShowWindow({"Popup", "Popup_Episode_10_2"});
    ShowWindow({"Message", "speech_6"});
    ShowWindow({"Task", "task_8"});
    FindClueOnLocation("Episode_10", "camp", "camping_map", 0, 1, true);

    ShowWindow({"Task", "task_9"});
    ShowWindow({"Message", "speech_7"});
    ShowWindow({"Task", "task_10"});
    // Conversations close together are still separate records: each fades in from black, fades out
    // again and reports its own end.
    ShowWindow({"Message", "speech_8"});
    ShowWindow({"Task", "task_11"});
    ShowWindow({"Message", "speech_9"});
    ShowWindow({"Task", "task_12"});
    FindClueOnLocation("Episode_10", "gas_station", "poster", 4, 5, true);

    ShowWindow({"Message", "speech_10"});
    ShowWindow({"Task", "task_13"});
    AssignResearch("research_3");
    ShowWindow({"Message", "speech_11"});
    ShowWindow({"Video", "s1_e10_1"});
    ShowWindow({"Message", "speech_12"});
    ShowWindow({"Task", "task_14"});
    FindClueOnLocation("Episode_10", "gas_station", "book", 6, 7, true);

    ShowWindow({"Task", "task_15"});
    ShowWindow({"Popup", "Popup_Episode_10_3"});
    ShowWindow({"Message", "speech_13"});
    ShowWindow({"Task", "task_16"});
    AddJournal({"Episode_10", "journal_3"});
    ShowWindow({"Message", "speech_14"});
    // A new place starts its numbers again at 0, 1, whatever the other places have used.
    FindClueOnLocation("Episode_10", "church", "poker", 0, 1, true);

    ShowWindow({"Task", "task_17"});
    ShowWindow({"Message", "speech_15"});
    ShowWindow({"Task", "task_18"});
    AssignResearch("research_4");
    ShowWindow({"Message", "speech_16"});
    ShowWindow({"Task", "task_19"});
    FindClueOnLocation("Episode_10", "church", "keys", 2, 3, true);

    ShowWindow({"Message", "speech_17"});
    ShowWindow({"Task", "task_20"});
    FindClueOnLocation("Episode_10", "church", "curtain", 4, 5, true);

    ShowWindow({"Task", "task_21"});
    FindClueOnLocation("Episode_10", "prison", "glasses", 0, 1, true);

    ShowWindow({"Message", "speech_18"});
    ShowWindow({"Task", "task_22"});
    AddJournal({"Episode_10", "journal_4"});
    FindClueOnLocation("Episode_10", "prison", "hat", 2, 3, true);

    ShowWindow({"Task", "task_23"});
    ShowWindow({"Video", "s1_e10_2"});
    ShowWindow({"Message", "speech_19"});
    ShowWindow({"Task", "task_24"});
    // Back at the camp after searches in three other places, the numbers go on from the camp's own
    // 0, 1.
    FindClueOnLocation("Episode_10", "camp", "steak", 2, 3, true);

    ShowWindow({"Task", "task_25"});
    FindClueOnLocation("Episode_10", "camp", "medicine_chest", 4, 5, true);

    ShowWindow({"Task", "task_26"});
    ShowWindow({"Message", "speech_20"});
    ShowWindow({"Task", "task_27"});
    AssignResearch("research_5");
    ShowWindow({"Message", "speech_21"});
    ShowWindow({"Task", "task_28"});
    ShowWindow({"Message", "speech_22"});
    ShowWindow({"Task", "task_29"});
    ShowWindow({"Message", "speech_23"});
    ShowWindow({"Task", "task_30"});
    // The prison's third pair, after 0, 1 and 2, 3 above.
    FindClueOnLocation("Episode_10", "prison", "gear", 4, 5, true);

    ShowWindow({"Task", "task_31"});
    // The one minigame of the episode; the last video, conversation, popup and journal entry come
    // after it.
    LoadMinigame({"Minigame_Episode_10"});

    ShowWindow({"Video", "s1_e10_3"});
    ShowWindow({"Message", "speech_24"});
    ShowWindow({"Popup", "Popup_Episode_10_4"});
    AddJournal({"Episode_10", "journal_5"});
    ShowWindow({"EpisodeSplash"});
    // The last record, so the map follows the splash.
    ShowWindow({"EpisodeMap"});
}
}
