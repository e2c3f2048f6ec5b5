/*
 * Adds the records of one episode's story, from the opening speech to the closing splash and map.
 * The usual beat is a clue search followed by a task, often with a speech and a further task
 * before the next search or research. Task and speech ids are numbered without gaps in order of
 * use, task_1 to task_36 and speech_1 to speech_22, so a record put in between breaks the sequence
 * unless the later ones are renumbered.
 */
#include "Scripts/Story/Episodes/EpisodeScripts.h"

namespace Lanternfold
{
// Blind Corner
void ScriptConfig_Episode_9::Initialize()
{
    ScriptConfig::Initialize();

    ShowWindow({"Message", "speech_1"});
    ShowWindow({"FullscreenText", "fullscreen_1"});
    ShowWindow({"Task", "task_1"});
    ShowWindow({"Message", "speech_2"});
    ShowWindow({"Task", "task_2"});
    AddJournal({"Episode_9", "journal_1", "true"});
    FindClueOnLocation("Episode_9", "videcam", "spider", 0, 1, true);

    ShowWindow({"Task", "task_3"});
    ShowWindow({"Message", "speech_3"});
    ShowWindow({"Task", "task_4"});
    AssignResearch("research_1");
    ShowWindow({"Message", "speech_4"});
    ShowWindow({"Task", "task_5"});
    AddJournal({"Episode_9", "journal_2"});
    ShowWindow({"Message", "speech_5"});
    ShowWindow({"Task", "task_6"});
    FindClueOnLocation("Episode_9", "junk_yard", "shards_of_glass", 0, 1, true);

    ShowWindow({"Task", "task_7"});
    FindClueOnLocation("Episode_9", "junk_yard", "cigarette_butt", 2, 3, true);

    ShowWindow({"Task", "task_8"});
    ShowWindow({"Message", "speech_6"});
    ShowWindow({"Task", "task_9"});
    FindClueOnLocation("Episode_9", "junk_yard", "whiskey", 4, 5, true);

    ShowWindow({"Task", "task_10"});
    ShowWindow({"Message", "speech_7"});
    ShowWindow({"Task", "task_11"});
    AddJournal({"Episode_9", "journal_3"});
    // Back at the location of the spider, so its pair goes on with 2, 3, although the junk yard
    // has had its own 0 to 5 in between.
    FindClueOnLocation("Episode_9", "videcam", "bag", 2, 3, true);

    ShowWindow({"Task", "task_12"});
    ShowWindow({"Message", "speech_8"});
    ShowWindow({"Task", "task_13"});
    FindClueOnLocation("Episode_9", "videcam", "license_plate", 4, 5, true);

    ShowWindow({"Task", "task_14"});
    ShowWindow({"Message", "speech_9"});
    ShowWindow({"Task", "task_15"});
    AddJournal({"Episode_9", "journal_4"});
    AssignResearch("research_2");
    ShowWindow({"Message", "speech_10"});
    ShowWindow({"Task", "task_16"});
    AddJournal({"Episode_9", "journal_5"});
    FindClueOnLocation("Episode_9", "jeweler_house", "pink_flowers", 0, 1, true);

    ShowWindow({"Task", "task_17"});
    ShowWindow({"Message", "speech_11"});
    ShowWindow({"Task", "task_18"});
    ShowWindow({"Message", "speech_12"});
    ShowWindow({"Task", "task_19"});
    FindClueOnLocation("Episode_9", "jeweler_house", "car_headlight", 2, 3, true);

    ShowWindow({"Task", "task_20"});
    ShowWindow({"Message", "speech_13"});
    ShowWindow({"Task", "task_21"});
    // The one search outside the episode's own locations: the first argument is "Office", and the
    // numbers are 2, 0 instead of a rising pair. It does not follow the pattern of its neighbours.
    FindClueOnLocation("Office", "laboratory", "tweezers", 2, 0, true);

    ShowWindow({"Task", "task_22"});
    // GameAPI::LoadMinigame loads the scene named by the id of the minigame config it finds, so
    // the id has to fit both a config and a scene. Without a config the map comes up instead.
    LoadMinigame({"Minigame_Episode_9"});

    ShowWindow({"Task", "task_23"});
    AddJournal({"Episode_9", "journal_6"});
    ShowWindow({"Message", "speech_14"});
    ShowWindow({"Task", "task_24"});
    ShowWindow({"Message", "speech_15"});
    ShowWindow({"Task", "task_25"});
    AddJournal({"Episode_9", "journal_7"});
    FindClueOnLocation("Episode_9", "jeweler_house", "handbag", 4, 5, true);

    ShowWindow({"Task", "task_26"});
    ShowWindow({"Popup", "Popup_Episode_9_1"});
    ShowWindow({"Task", "task_27"});
    ShowWindow({"Message", "speech_16"});
    ShowWindow({"Task", "task_28"});
    AssignResearch("research_3");
    ShowWindow({"Message", "speech_17"});
    ShowWindow({"Task", "task_29"});
    AddJournal({"Episode_9", "journal_8"});
    FindClueOnLocation("Episode_9", "motel", "cigarettes", 0, 1, true);

    ShowWindow({"Task", "task_30"});
    ShowWindow({"Message", "speech_18"});
    ShowWindow({"Task", "task_31"});
    FindClueOnLocation("Episode_9", "motel", "glasses", 2, 3, true);

    ShowWindow({"Task", "task_32"});
    ShowWindow({"Message", "speech_19"});
    ShowWindow({"Task", "task_33"});
    AssignResearch("research_4");
    ShowWindow({"Message", "speech_20"});
    ShowWindow({"Task", "task_34"});
    FindClueOnLocation("Episode_9", "motel", "lattice", 4, 5, true);

    ShowWindow({"Task", "task_35"});
    // With Globals::NoVideo set, or when the film fails to load, the story goes straight on to the
    // speech.
    ShowWindow({"Video", "s1_e9_1"});
    ShowWindow({"Message", "speech_21"});
    ShowWindow({"Task", "task_36"});
    ShowWindow({"Message", "speech_22"});
    AddJournal({"Episode_9", "journal_9"});
    ShowWindow({"Popup", "Popup_Episode_9_2"});
    // Opening the map switches the splash off, so the map has to come after it.
    ShowWindow({"EpisodeSplash"});
    ShowWindow({"EpisodeMap"});
}
}
