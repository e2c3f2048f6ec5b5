/*
 * Builds the script of Episode 3 by issuing its steps one after another: windows, journals,
 * research jobs, searches and a minigame. A typical stretch is a search, a task, a message and
 * another task, often followed by research with its own message and then a journal entry. The
 * story goes back to earlier places, so searches at kitchen, garage and pickup are spread over the
 * second half rather than kept together. Forty tasks are numbered without a gap, so a task
 * inserted in the middle means renumbering or breaking that order.
 */
#include "Scripts/Story/Episodes/EpisodeScripts.h"

namespace Lanternfold
{
// A Bitter Vintage
void ScriptConfig_Episode_3::Initialize()
{
    // The ScriptConfig part has to finish before the steps below are added; this method does
    // nothing else ahead of them.
    ScriptConfig::Initialize();

    ShowWindow({"FullscreenText", "fullscreen_1"});
    ShowWindow({"Message", "speech_1"});
    ShowWindow({"Task", "task_1"});
    // The search takes place in the Office rather than at an episode location, so the first
    // argument is "Office" and the second number is 0 instead of one more than the first.
    FindClueOnLocation("Office", "detective_room", "newspaper", 2, 0, true);

    ShowWindow({"Task", "task_2"});
    ShowWindow({"Popup", "Popup_Episode_3_Newspaper1"});
    ShowWindow({"Task", "task_3"});
    ShowWindow({"Message", "speech_2"});
    ShowWindow({"Task", "task_4"});
    AddJournal({"Episode_3", "journal_1", "true"});
    FindClueOnLocation("Episode_3", "kitchen", "account", 0, 1, true);

    ShowWindow({"Task", "task_5"});
    ShowWindow({"Message", "speech_3"});
    ShowWindow({"Task", "task_6"});
    FindClueOnLocation("Episode_3", "kitchen", "wine", 2, 3, true);

    ShowWindow({"Task", "task_7"});
    ShowWindow({"Message", "speech_4"});
    ShowWindow({"Task", "task_8"});
    // Research is followed by a message and then a task in this episode. Here research_1 leads to
    // speech_5 and task_9, and the same shape repeats up to research_6, which leads to speech_24
    // and task_40.
    AssignResearch("research_1");
    ShowWindow({"Message", "speech_5"});
    ShowWindow({"Task", "task_9"});
    ShowWindow({"Message", "speech_6"});
    ShowWindow({"Task", "task_10"});
    AddJournal({"Episode_3", "journal_2"});
    ShowWindow({"Message", "speech_7"});
    ShowWindow({"Task", "task_11"});
    FindClueOnLocation("Episode_3", "room", "case", 0, 1, true);

    ShowWindow({"Task", "task_12"});
    ShowWindow({"Message", "speech_8"});
    ShowWindow({"Task", "task_13"});
    AssignResearch("research_2");
    ShowWindow({"Message", "speech_9"});
    ShowWindow({"Task", "task_14"});
    ShowWindow({"Message", "speech_10"});
    ShowWindow({"Task", "task_15"});
    AddJournal({"Episode_3", "journal_3"});
    FindClueOnLocation("Episode_3", "room", "diary", 2, 3, true);

    ShowWindow({"Task", "task_16"});
    ShowWindow({"Popup", "Popup_Episode_3_Dairy"});
    ShowWindow({"Task", "task_17"});
    FindClueOnLocation("Episode_3", "room", "smartphone", 4, 5, true);

    ShowWindow({"Task", "task_18"});
    ShowWindow({"Message", "speech_11"});
    ShowWindow({"Task", "task_19"});
    AssignResearch("research_3");
    ShowWindow({"Message", "speech_12"});
    ShowWindow({"Task", "task_20"});
    ShowWindow({"Message", "speech_13"});
    ShowWindow({"Task", "task_21"});
    AddJournal({"Episode_3", "journal_4"});
    FindClueOnLocation("Episode_3", "garage", "cd", 0, 1, true);

    ShowWindow({"Task", "task_22"});
    ShowWindow({"Message", "speech_14"});
    ShowWindow({"Task", "task_23"});
    AssignResearch("research_4");
    ShowWindow({"Message", "speech_15"});
    ShowWindow({"Task", "task_24"});
    AddJournal({"Episode_3", "journal_5"});
    ShowWindow({"Message", "speech_16"});
    ShowWindow({"Task", "task_25"});
    FindClueOnLocation("Episode_3", "garage", "key", 2, 3, true);

    ShowWindow({"Task", "task_26"});
    // Only one task separates this search from the key found in garage. The location changes to
    // pickup, so the pair starts again at 0/1 although garage had reached 2/3.
    FindClueOnLocation("Episode_3", "pickup", "check", 0, 1, true);

    ShowWindow({"Task", "task_27"});
    ShowWindow({"Message", "speech_17"});
    ShowWindow({"Task", "task_28"});
    FindClueOnLocation("Episode_3", "pickup", "jacket", 2, 3, true);

    ShowWindow({"Task", "task_29"});
    ShowWindow({"Message", "speech_18"});
    ShowWindow({"Task", "task_30"});
    ShowWindow({"Message", "speech_19"});
    ShowWindow({"Task", "task_31"});
    AddJournal({"Episode_3", "journal_6"});
    // The third kitchen search comes long after the first two. To choose a pair, look back to the
    // last search at the same location: account had 0/1 and wine 2/3, so cap gets 4/5.
    FindClueOnLocation("Episode_3", "kitchen", "cap", 4, 5, true);

    ShowWindow({"Task", "task_32"});
    ShowWindow({"Message", "speech_20"});
    ShowWindow({"Task", "task_33"});
    AssignResearch("research_5");
    ShowWindow({"Message", "speech_21"});
    ShowWindow({"Task", "task_34"});
    FindClueOnLocation("Episode_3", "pickup", "notepad", 4, 5, true);

    ShowWindow({"Task", "task_35"});
    ShowWindow({"Message", "speech_22"});
    ShowWindow({"Task", "task_36"});
    AddJournal({"Episode_3", "journal_7"});
    FindClueOnLocation("Episode_3", "garage", "safe", 4, 5, true);

    ShowWindow({"Task", "task_37"});
    // The minigame follows the safe search after one task, and the Safe popup comes right after
    // the minigame.
    LoadMinigame({"Minigame_Episode_3"});

    ShowWindow({"Popup", "Popup_Episode_3_Safe"});
    ShowWindow({"Task", "task_38"});
    ShowWindow({"Message", "speech_23"});
    ShowWindow({"Task", "task_39"});
    AssignResearch("research_6");
    ShowWindow({"Message", "speech_24"});
    ShowWindow({"Task", "task_40"});
    AddJournal({"Episode_3", "journal_8"});
    ShowWindow({"Popup", "Popup_Episode_3_Newspaper2"});
    ShowWindow({"EpisodeSplash"});
    // The rating tutorial sits between the splash and the map, so EpisodeMap stays the last step.
    ShowWindow({"Tutorial", "Rate"});
    ShowWindow({"EpisodeMap"});
}
}
