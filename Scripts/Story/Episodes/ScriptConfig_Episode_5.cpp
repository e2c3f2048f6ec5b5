/*
 * Builds the script of Episode 5 as one ordered run of steps with no conditions. It is framed by
 * two minigames, one right after the opening letter and one near the end, and three videos are
 * placed among the later clues. Searches start in the Office, then cover boat_house, evidences,
 * psychologist_office and container, with boat_house split into two visits. Ten journal entries
 * mark the progress, the first only after the opening minigame and research_1.
 */
#include "Scripts/Story/Episodes/EpisodeScripts.h"

namespace Lanternfold
{
// The Last Encore
void ScriptConfig_Episode_5::Initialize()
{
    // ScriptConfig does its own setup first; the steps below rely on that order only through this
    // call.
    ScriptConfig::Initialize();

    ShowWindow({"Message", "speech_1"});
    ShowWindow({"FullscreenText", "fullscreen_1"});
    ShowWindow({"Task", "task_1"});
    // Office search, with the pair 3 and 0. The second number is 0 in the Office, while the
    // episode's locations use two neighbouring numbers.
    FindClueOnLocation("Office", "detective_room", "letter", 3, 0, true);

    ShowWindow({"Task", "task_2"});
    ShowWindow({"Popup", "Popup_Episode_5_Mail"});
    // This minigame comes straight after the Mail popup, with no task between. The id ends in _1
    // because the episode has a second one, so both need the suffix to stay distinct.
    LoadMinigame({"Minigame_Episode_5_1"});

    ShowWindow({"Task", "task_3"});
    ShowWindow({"Message", "speech_2"});
    ShowWindow({"Task", "task_4"});
    // Two sales are requested back to back, just before the first research step. Their ids are
    // Sale2 and Sale4; the numbers are names, not positions.
    ShowSale({"Sale2"});
    ShowSale({"Sale4"});
    AssignResearch("research_1");
    ShowWindow({"Message", "speech_3"});
    ShowWindow({"Task", "task_5"});
    AddJournal({"Episode_5", "journal_1", "true"});
    FindClueOnLocation("Episode_5", "boat_house", "red_mark", 0, 1, true);

    ShowWindow({"Task", "task_6"});
    AddJournal({"Episode_5", "journal_2"});
    ShowWindow({"Message", "speech_4"});
    ShowWindow({"Task", "task_7"});
    AssignResearch("research_2");
    ShowWindow({"Message", "speech_5"});
    ShowWindow({"Task", "task_8"});
    ShowWindow({"Message", "speech_6"});
    ShowWindow({"Task", "task_9"});
    FindClueOnLocation("Episode_5", "evidences", "photo", 0, 1, true);

    ShowWindow({"Task", "task_10"});
    AddJournal({"Episode_5", "journal_3"});
    ShowWindow({"Popup", "Popup_Episode_5_Photo"});
    ShowWindow({"Task", "task_11"});
    ShowWindow({"Message", "speech_7"});
    ShowWindow({"Task", "task_12"});
    FindClueOnLocation("Episode_5", "evidences", "red_folder", 2, 3, true);

    ShowWindow({"Task", "task_13"});
    ShowWindow({"Message", "speech_8"});
    ShowWindow({"Task", "task_14"});
    AssignResearch("research_3");
    ShowWindow({"Message", "speech_9"});
    ShowWindow({"Task", "task_15"});
    AddJournal({"Episode_5", "journal_4"});
    FindClueOnLocation("Episode_5", "evidences", "walkman", 4, 5, true);

    ShowWindow({"Task", "task_16"});
    ShowWindow({"Message", "speech_10"});
    ShowWindow({"Task", "task_17"});
    // Boat_house again, after all three searches in evidences. The red mark had 0/1 there, so the
    // cassette has 2/3 and the violin 4/5.
    FindClueOnLocation("Episode_5", "boat_house", "cassette", 2, 3, true);

    ShowWindow({"Task", "task_18"});
    // Video ids in this script have the form episode_5_N, while other episodes use forms such as
    // s1_e7_1. Follow the local form when adding one.
    ShowWindow({"Video", "episode_5_1"});
    ShowWindow({"Message", "speech_11"});
    ShowWindow({"Task", "task_19"});
    AddJournal({"Episode_5", "journal_5"});
    FindClueOnLocation("Episode_5", "boat_house", "violin", 4, 5, true);

    ShowWindow({"Task", "task_20"});
    ShowWindow({"Popup", "Popup_Episode_5_Violin"});
    ShowWindow({"Task", "task_21"});
    ShowWindow({"Message", "speech_12"});
    ShowWindow({"Task", "task_22"});
    AssignResearch("research_4");
    ShowWindow({"Message", "speech_13"});
    ShowWindow({"Task", "task_23"});
    AddJournal({"Episode_5", "journal_6"});
    FindClueOnLocation("Episode_5", "psychologist_office", "jacket", 0, 1, true);

    // After the jacket the script goes directly to a message, and it does so again after the
    // sleeve. The other searches in this episode are followed by a task.
    ShowWindow({"Message", "speech_14"});
    ShowWindow({"Task", "task_24"});
    FindClueOnLocation("Episode_5", "psychologist_office", "sleeve", 2, 3, true);

    ShowWindow({"Message", "speech_15"});
    ShowWindow({"Task", "task_25"});
    AddJournal({"Episode_5", "journal_7"});
    FindClueOnLocation("Episode_5", "psychologist_office", "green_journal", 4, 5, true);

    ShowWindow({"Task", "task_26"});
    ShowWindow({"Popup", "Popup_Episode_5_Journal"});
    ShowWindow({"Message", "speech_16"});
    ShowWindow({"Task", "task_27"});
    ShowWindow({"Message", "speech_17"});
    ShowWindow({"Task", "task_28"});
    AssignResearch("research_5");
    ShowWindow({"Message", "speech_18"});
    ShowWindow({"Task", "task_29"});
    AddJournal({"Episode_5", "journal_8"});
    FindClueOnLocation("Episode_5", "container", "gun", 0, 1, true);

    ShowWindow({"Task", "task_30"});
    ShowWindow({"Message", "speech_19"});
    ShowWindow({"Task", "task_31"});
    AssignResearch("research_6");
    ShowWindow({"Message", "speech_20"});
    ShowWindow({"Task", "task_32"});
    AddJournal({"Episode_5", "journal_9"});
    FindClueOnLocation("Episode_5", "container", "chain", 2, 3, true);

    ShowWindow({"Task", "task_33"});
    ShowWindow({"Message", "speech_21"});
    ShowWindow({"Task", "task_34"});
    // The second minigame leads directly to a video, then to task_35, so the video belongs between
    // the minigame and the next task.
    LoadMinigame({"Minigame_Episode_5_2"});

    ShowWindow({"Video", "episode_5_2"});
    ShowWindow({"Task", "task_35"});
    ShowWindow({"Message", "speech_22"});
    ShowWindow({"Task", "task_36"});
    FindClueOnLocation("Episode_5", "container", "grinder", 4, 5, true);

    ShowWindow({"Task", "task_37"});
    ShowWindow({"Video", "episode_5_3"});
    ShowWindow({"Task", "task_38"});
    ShowWindow({"Message", "speech_23"});
    ShowWindow({"Task", "task_39"});
    ShowWindow({"Message", "speech_24"});
    ShowWindow({"Task", "task_40"});
    AddJournal({"Episode_5", "journal_10"});
    ShowWindow({"Popup", "Popup_Episode_5_Newspaper"});
    ShowWindow({"EpisodeSplash"});
    // Added between the splash and the final tutorial. The two numbers are strings, like the rest
    // of the braced arguments.
    AddJackCase({"10", "3"});
    ShowWindow({"Tutorial", "Share"});
}
}
