/*
 * Builds the script of Episode 12 in a single pass, with every step written out in story order and
 * no conditions between them. Most of it alternates Message and Task windows that lead up to a
 * clue search, a research job or a journal entry. The searches move from living_room to attic,
 * once to the Office and then to jack_home, finishing one location before the next begins. After
 * the minigame the script turns into a closing run of popups, messages, journals and videos, with
 * one last task near its start.
 */
#include "Scripts/Story/Episodes/EpisodeScripts.h"

namespace Lanternfold
{
// The Keeper's Son
void ScriptConfig_Episode_12::Initialize()
{
    // Base setup comes first, so whatever ScriptConfig prepares is in place when the first window
    // is requested.
    ScriptConfig::Initialize();

    ShowWindow({"FullscreenText", "fullscreen_1"});
    ShowWindow({"Message", "speech_1"});
    ShowWindow({"Task", "task_1"});
    ShowWindow({"Message", "speech_2"});
    ShowWindow({"Task", "task_2"});
    AssignResearch("research_1");
    ShowWindow({"Message", "speech_3"});
    ShowWindow({"Task", "task_3"});
    // The first journal entry passes a third value, "true"; journal_2 to journal_6 leave it out.
    // Keep it on the opening entry if the journals are reordered.
    AddJournal({"Episode_12", "journal_1", "true"});
    ShowWindow({"Message", "speech_4"});
    ShowWindow({"Task", "task_4"});
    FindClueOnLocation("Episode_12", "living_room", "cat", 0, 1, true);

    ShowWindow({"Message", "speech_5"});
    ShowWindow({"Task", "task_5"});
    FindClueOnLocation("Episode_12", "living_room", "magazine", 2, 3, true);

    ShowWindow({"Task", "task_6"});
    ShowWindow({"Popup", "Popup_Episode_12_1"});
    // Two messages follow each other here with no task between them, so speech and task numbers
    // drift apart: speech_7 leads to task_7, but speech_8 to task_8 only after a journal entry.
    ShowWindow({"Message", "speech_6"});
    ShowWindow({"Message", "speech_7"});
    ShowWindow({"Task", "task_7"});
    AddJournal({"Episode_12", "journal_2"});
    ShowWindow({"Message", "speech_8"});
    ShowWindow({"Task", "task_8"});
    AssignResearch("research_2");
    ShowWindow({"Message", "speech_9"});
    ShowWindow({"Task", "task_9"});
    AddJournal({"Episode_12", "journal_3"});
    ShowWindow({"Message", "speech_10"});
    ShowWindow({"Task", "task_10"});
    FindClueOnLocation("Episode_12", "attic", "enlarger", 0, 1, true);

    ShowWindow({"Message", "speech_11"});
    ShowWindow({"Task", "task_11"});
    FindClueOnLocation("Episode_12", "attic", "red_book", 2, 3, true);

    ShowWindow({"Message", "speech_12"});
    ShowWindow({"Task", "task_12"});
    ShowWindow({"Message", "speech_13"});
    ShowWindow({"Task", "task_13"});
    FindClueOnLocation("Episode_12", "attic", "blue_box", 4, 5, true);

    ShowWindow({"Task", "task_14"});
    ShowWindow({"Popup", "Popup_Episode_12_2"});
    ShowWindow({"Message", "speech_14"});
    ShowWindow({"Task", "task_15"});
    AddJournal({"Episode_12", "journal_4"});
    // A detour to the Office between the attic and jack_home. Its pair, 3 and 0, is outside the
    // attic's run of 0/1, 2/3, 4/5, and jack_home starts again at 0/1.
    FindClueOnLocation("Office", "laboratory", "black_suitcase", 3, 0, true);

    ShowWindow({"Task", "task_16"});
    ShowWindow({"Message", "speech_15"});
    AssignResearch("research_3");
    ShowWindow({"Message", "speech_16"});
    ShowWindow({"Task", "task_17"});
    FindClueOnLocation("Episode_12", "jack_home", "jacket", 0, 1, true);

    ShowWindow({"Task", "task_18"});
    ShowWindow({"Message", "speech_17"});
    ShowWindow({"Popup", "Popup_Episode_12_3"});
    ShowWindow({"Message", "speech_18"});
    ShowWindow({"Task", "task_19"});
    ShowWindow({"Message", "speech_19"});
    ShowWindow({"Task", "task_20"});
    FindClueOnLocation("Episode_12", "jack_home", "typewriter", 2, 3, true);

    ShowWindow({"Message", "speech_20"});
    ShowWindow({"Task", "task_21"});
    FindClueOnLocation("Episode_12", "jack_home", "picture", 4, 5, true);

    ShowWindow({"Task", "task_22"});
    LoadMinigame({"Minigame_Episode_12"});

    ShowWindow({"Popup", "Popup_Episode_12_4"});
    ShowWindow({"Task", "task_23"});
    ShowWindow({"Message", "speech_21"});
    ShowWindow({"Popup", "Popup_Episode_12_5"});
    ShowWindow({"Message", "speech_22"});
    AddJournal({"Episode_12", "journal_5"});
    ShowWindow({"Video", "s1_e12_1"});
    AddJournal({"Episode_12", "journal_6"});
    ShowWindow({"Message", "speech_23"});
    ShowWindow({"Video", "s1_e12_2"});
    ShowWindow({"Popup", "Popup_Episode_12_6"});
    ShowWindow({"EpisodeSplash"});
    ShowWindow({"FullscreenText", "ToBeContinued"});
    // The first string picks the kind of window and the rest are its arguments, so this list has
    // four entries where a Task has two and EpisodeMap just one.
    ShowWindow({"MessageBox", "MsgCongratulation", "FollowButton", "LikeWindowLink"});
    ShowWindow({"EpisodeMap"});
}
}
