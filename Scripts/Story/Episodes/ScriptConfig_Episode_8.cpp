/*
 * Writes out one episode's story as a list of records, which GameAPI later works through one a
 * frame. Windows, research, journal entries, clue searches and a minigame are interleaved, and
 * their order here is the order in which the player meets them. The ids are plain strings that the
 * compiler cannot check, so a misspelt one comes to light only when its record runs.
 */
#include "Scripts/Story/Episodes/EpisodeScripts.h"

namespace Lanternfold
{
// The Stone Angel
void ScriptConfig_Episode_8::Initialize()
{
    ScriptConfig::Initialize();

    ShowWindow({"Message", "speech_1"});
    ShowWindow({"FullscreenText", "fullscreen_1"});
    ShowWindow({"Task", "task_1"});
    ShowWindow({"Message", "speech_2"});
    ShowWindow({"Task", "task_2"});
    // The only entry of this episode with "true". JournalData::Add has a matching third argument,
    // newEpisode, which adds a line to the contents, so a second "true" would list the episode
    // twice.
    AddJournal({"Episode_8", "journal_1", "true"});
    // The id has to be known to EpisodeScriptConfig::GetResearch. For an unknown one
    // SkipLostResearch logs an error and lets the story go on without the wait.
    AssignResearch("research_1");
    ShowWindow({"Message", "speech_3"});
    ShowWindow({"Task", "task_3"});
    // The number pairs run on per location, not per episode: the hall has 0, 1 here, then 2, 3 for
    // the mattress and 4, 5 for the video recorder, while the basement begins again at 0, 1.
    FindClueOnLocation("Episode_8", "hall", "pizza", 0, 1, true);

    ShowWindow({"Task", "task_4"});
    // The second string is the id that GameAPI::ShowPopup looks up. If nothing is found, the popup
    // counts as completed at once.
    ShowWindow({"Popup", "Popup_Episode_8_1"});
    ShowWindow({"Task", "task_5"});
    ShowWindow({"Message", "speech_4"});
    ShowWindow({"Task", "task_6"});
    AddJournal({"Episode_8", "journal_2"});
    FindClueOnLocation("Episode_8", "hall", "mattress", 2, 3, true);

    ShowWindow({"Task", "task_7"});
    FindClueOnLocation("Episode_8", "basement", "ground", 0, 1, true);

    ShowWindow({"Task", "task_8"});
    ShowWindow({"Message", "speech_5"});
    ShowWindow({"Task", "task_9"});
    FindClueOnLocation("Episode_8", "basement", "shovel", 2, 3, true);

    ShowWindow({"Task", "task_10"});
    AssignResearch("research_2");
    ShowWindow({"Message", "speech_6"});
    ShowWindow({"Task", "task_11"});
    FindClueOnLocation("Episode_8", "hall", "video_recorder", 4, 5, true);

    ShowWindow({"Message", "speech_7"});
    ShowWindow({"Task", "task_12"});
    FindClueOnLocation("Episode_8", "basement", "cassette", 4, 5, true);

    ShowWindow({"Task", "task_13"});
    // GameAPI::PlayVideo builds the path from the second string, here Video/s1_e8_1.mp4.
    ShowWindow({"Video", "s1_e8_1"});
    ShowWindow({"Task", "task_14"});
    ShowWindow({"Message", "speech_8"});
    ShowWindow({"Task", "task_15"});
    AssignResearch("research_3");
    ShowWindow({"Message", "speech_9"});
    ShowWindow({"Task", "task_16"});
    AddJournal({"Episode_8", "journal_3"});
    FindClueOnLocation("Episode_8", "bedroom", "picture", 0, 1, true);

    ShowWindow({"Task", "task_17"});
    ShowWindow({"Popup", "Popup_Episode_8_2"});
    ShowWindow({"Task", "task_18"});
    ShowWindow({"Message", "speech_10"});
    ShowWindow({"Task", "task_19"});
    AddJournal({"Episode_8", "journal_4"});
    FindClueOnLocation("Episode_8", "bedroom", "book", 2, 3, true);

    ShowWindow({"Task", "task_20"});
    ShowWindow({"Message", "speech_11"});
    ShowWindow({"Task", "task_21"});
    FindClueOnLocation("Episode_8", "bedroom", "calendar", 4, 5, true);

    ShowWindow({"Task", "task_22"});
    ShowWindow({"Message", "speech_12"});
    ShowWindow({"Task", "task_23"});
    AssignResearch("research_4");
    ShowWindow({"Message", "speech_13"});
    ShowWindow({"Task", "task_24"});
    ShowWindow({"Message", "speech_14"});
    ShowWindow({"Task", "task_25"});
    FindClueOnLocation("Episode_8", "crypt", "angel", 0, 1, true);

    ShowWindow({"Task", "task_26"});
    ShowWindow({"Popup", "Popup_Episode_8_3"});
    ShowWindow({"Task", "task_27"});
    ShowWindow({"Message", "speech_15"});
    ShowWindow({"Task", "task_28"});
    LoadMinigame({"Minigame_Episode_8"});

    ShowWindow({"Popup", "Popup_Episode_8_4"});
    ShowWindow({"Task", "task_29"});
    ShowWindow({"Message", "speech_16"});
    ShowWindow({"Task", "task_30"});
    AddJournal({"Episode_8", "journal_5"});
    FindClueOnLocation("Episode_8", "crypt", "roses", 2, 3, true);

    ShowWindow({"Task", "task_31"});
    ShowWindow({"Popup", "Popup_Episode_8_5"});
    ShowWindow({"Message", "speech_17"});
    ShowWindow({"Task", "task_32"});
    FindClueOnLocation("Episode_8", "crypt", "mounting", 4, 5, true);

    ShowWindow({"Task", "task_33"});
    ShowWindow({"Video", "s1_e8_2"});
    ShowWindow({"Popup", "Popup_Episode_8_6"});
    ShowWindow({"Message", "speech_18"});
    AddJournal({"Episode_8", "journal_6"});
    ShowWindow({"EpisodeSplash"});
    AddJackCase({"15", "5"});
    ShowWindow({"EpisodeMap"});
}
}
