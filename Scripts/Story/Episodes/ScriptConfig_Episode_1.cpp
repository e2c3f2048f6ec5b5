/*
 * Lays down the first episode's story as a run of records in the order of play. Windows, searches,
 * journal entries and research follow one another, and the order of the calls is the order of the
 * story. Strings name the content, while a save counts positions.
 */
#include "Scripts/Story/Episodes/EpisodeScripts.h"

namespace Lanternfold
{
// The Black Lantern
void ScriptConfig_Episode_1::Initialize()
{
    ScriptConfig::Initialize();

    ShowWindow({"Video", "intro_scene"});
    ShowWindow({"FullscreenText", "fullscreen_1"});
    // MessageDialog takes the second string as the conversation's id. If none is found, it still
    // reports the window as completed.
    ShowWindow({"Message", "speech_1"});
    ShowWindow({"Task", "task_1"});
    // The only search here outside the "Episode_1" group.
    FindClueOnLocation("Office", "detective_room", "casket", 1, 0, true);

    ShowWindow({"Task", "task_2"});
    ShowWindow({"Popup", "Popup_Episode_1_Casket"});
    ShowWindow({"Message", "speech_2"});
    AddJournal({"Episode_1", "journal_1", "true"});
    ShowWindow({"FullscreenText", "fullscreen_2"});
    ShowWindow({"Task", "task_3"});
    ShowWindow({"Message", "speech_3"});
    ShowWindow({"Task", "task_4"});
    FindClueOnLocation("Episode_1", "thorn", "letter", 0, 1, true);

    ShowWindow({"Task", "task_5"});
    ShowWindow({"Popup", "Popup_Episode_1_Letter"});
    ShowWindow({"Task", "task_6"});
    AddJournal({"Episode_1", "journal_2"});
    ShowWindow({"Message", "speech_4"});
    ShowWindow({"Task", "task_7"});
    AssignResearch("research_1");
    ShowWindow({"Message", "speech_5"});
    ShowWindow({"Task", "task_8"});
    FindClueOnLocation("Episode_1", "boat", "note", 0, 1, true);

    ShowWindow({"Task", "task_9"});
    ShowWindow({"Popup", "Popup_Episode_1_Note"});
    ShowWindow({"Task", "task_10"});
    ShowWindow({"Message", "speech_6"});
    ShowWindow({"Task", "task_11"});
    AssignResearch("research_2");
    ShowWindow({"Message", "speech_7"});
    ShowWindow({"Task", "task_12"});
    AddJournal({"Episode_1", "journal_3"});
    // The boat's second search: its numbers go on from 0, 1 to 2, 3, so no pair is used twice for
    // one place.
    FindClueOnLocation("Episode_1", "boat", "cap", 2, 3, true);

    ShowWindow({"Task", "task_13"});
    ShowWindow({"Video", "episode_1"});
    ShowWindow({"Task", "task_14"});
    ShowWindow({"Message", "speech_8"});
    AddJournal({"Episode_1", "journal_4"});
    ShowWindow({"Popup", "Popup_Episode_1_Newspaper"});
    // The window's name alone; a Message could not do this, since its dialog reads a second
    // string.
    ShowWindow({"EpisodeSplash"});
    ShowWindow({"Tutorial", "Rate"});
    ShowWindow({"Message", "speech_9"});
    AddJackCase({"4", "1"});
    ShowWindow({"Tutorial", "TalkToKate"});
    ShowWindow({"Tutorial", "JackButton"});
}
}
