/*
 * Builds the script of Episode 4 as an unconditional list of steps that moves through reception,
 * apartments, forest_house and into_the_house. Searches, windows, research and journal entries
 * share one order, and the script comes back to a location when the story needs another clue
 * there. Clues with something to read or look at, such as the guest book, wallet, map and plan,
 * get a popup soon after their search. Unlike most episodes, it also changes a location's variant,
 * straight after the minigame.
 */
#include "Scripts/Story/Episodes/EpisodeScripts.h"

namespace Lanternfold
{
// The Guest in Room Nine
void ScriptConfig_Episode_4::Initialize()
{
    // Runs the shared setup of ScriptConfig; the prefix stops the call from coming back to this
    // method.
    ScriptConfig::Initialize();

    // The message is placed ahead of the fullscreen text, so the speech numbering starts before
    // the title text and task_1.
    ShowWindow({"Message", "speech_1"});
    ShowWindow({"FullscreenText", "fullscreen_1"});
    ShowWindow({"Task", "task_1"});
    ShowWindow({"Message", "speech_2"});
    ShowWindow({"Task", "task_2"});
    ShowWindow({"Message", "speech_3"});
    ShowWindow({"Task", "task_3"});
    AddJournal({"Episode_4", "journal_1", "true"});
    FindClueOnLocation("Episode_4", "reception", "book_of_guests", 0, 1, true);

    ShowWindow({"Task", "task_4"});
    // The popup follows the guest book's search with only task_4 between them. If the search is
    // moved, this popup should move with it, or it would come before the clue it belongs to.
    ShowWindow({"Popup", "Popup_Episode_4_Journal"});
    ShowWindow({"Message", "speech_4"});
    ShowWindow({"Task", "task_5"});
    FindClueOnLocation("Episode_4", "reception", "bell", 2, 3, true);

    ShowWindow({"Task", "task_6"});
    ShowWindow({"Message", "speech_5"});
    ShowWindow({"Task", "task_7"});
    FindClueOnLocation("Episode_4", "apartments", "wallet", 0, 1, true);

    ShowWindow({"Task", "task_8"});
    ShowWindow({"Popup", "Popup_Episode_4_Certificate"});
    ShowWindow({"Message", "speech_6"});
    ShowWindow({"Task", "task_9"});
    AddJournal({"Episode_4", "journal_2"});
    FindClueOnLocation("Episode_4", "apartments", "handkerchief", 2, 3, true);

    ShowWindow({"Task", "task_10"});
    ShowWindow({"Message", "speech_7"});
    ShowWindow({"Task", "task_11"});
    AssignResearch("research_1");
    ShowWindow({"Message", "speech_8"});
    ShowWindow({"Task", "task_12"});
    FindClueOnLocation("Episode_4", "reception", "vial", 4, 5, true);

    ShowWindow({"Task", "task_13"});
    ShowWindow({"Message", "speech_9"});
    ShowWindow({"Task", "task_14"});
    AddJournal({"Episode_4", "journal_3"});
    ShowWindow({"Message", "speech_10"});
    ShowWindow({"Task", "task_15"});
    // Reception is searched four times, so its pairs run 0/1, 2/3, 4/5 and 6/7, the last being
    // this one. The first two searches and the last two are separated by a visit to apartments.
    FindClueOnLocation("Episode_4", "reception", "map", 6, 7, true);

    ShowWindow({"Task", "task_16"});
    ShowWindow({"Popup", "Popup_Episode_4_Map"});
    ShowWindow({"Message", "speech_11"});
    ShowWindow({"Task", "task_17"});
    ShowWindow({"Message", "speech_12"});
    ShowWindow({"Task", "task_18"});
    AssignResearch("research_2");
    ShowWindow({"Message", "speech_13"});
    ShowWindow({"Task", "task_19"});
    FindClueOnLocation("Episode_4", "forest_house", "coat", 0, 1, true);

    ShowWindow({"Task", "task_20"});
    ShowWindow({"Message", "speech_14"});
    ShowWindow({"Task", "task_21"});
    ShowWindow({"Message", "speech_15"});
    ShowWindow({"Task", "task_22"});
    AddJournal({"Episode_4", "journal_4"});
    ShowWindow({"Message", "speech_16"});
    ShowWindow({"Task", "task_23"});
    AssignResearch("research_3");
    ShowWindow({"Message", "speech_17"});
    ShowWindow({"Task", "task_24"});
    FindClueOnLocation("Episode_4", "forest_house", "flashlight", 2, 3, true);

    ShowWindow({"Task", "task_25"});
    ShowWindow({"Message", "speech_18"});
    ShowWindow({"Task", "task_26"});
    // Apartments is visited again after two searches in forest_house. Its own run resumes at 4/5,
    // after wallet at 0/1 and handkerchief at 2/3.
    FindClueOnLocation("Episode_4", "apartments", "battery", 4, 5, true);

    ShowWindow({"Task", "task_27"});
    FindClueOnLocation("Episode_4", "into_the_house", "pick", 0, 1, true);

    ShowWindow({"Task", "task_28"});
    ShowWindow({"Message", "speech_19"});
    ShowWindow({"Task", "task_29"});
    AssignResearch("research_4");
    ShowWindow({"Message", "speech_20"});
    ShowWindow({"Task", "task_30"});
    AddJournal({"Episode_4", "journal_5"});
    FindClueOnLocation("Episode_4", "into_the_house", "schema", 2, 3, true);

    ShowWindow({"Task", "task_31"});
    ShowWindow({"Popup", "Popup_Episode_4_Scheme"});
    ShowWindow({"Message", "speech_21"});
    ShowWindow({"Task", "task_32"});
    FindClueOnLocation("Episode_4", "into_the_house", "hatch", 4, 5, true);

    ShowWindow({"Task", "task_33"});
    ShowWindow({"Message", "speech_22"});
    ShowWindow({"Task", "task_34"});
    LoadMinigame({"Minigame_Episode_4"});

    // Must stay after the minigame to keep the change from coming early. The value "6" is the next
    // number after the pairs 0/1, 2/3 and 4/5 used by the pick, schema and hatch searches here. It
    // is passed as text, and this location is not searched again in the script.
    SetVariant({"Episode_4", "into_the_house", "6"});
    ShowWindow({"Message", "speech_23"});
    ShowWindow({"Task", "task_35"});
    // The last search goes back to forest_house and takes 4/5, since coat and flashlight used 0 to
    // 3.
    FindClueOnLocation("Episode_4", "forest_house", "ladder", 4, 5, true);

    ShowWindow({"Task", "task_36"});
    ShowWindow({"Message", "speech_24"});
    ShowWindow({"Task", "task_37"});
    AddJournal({"Episode_4", "journal_6"});
    ShowWindow({"Popup", "Popup_Episode_4_Newspaper"});
    ShowWindow({"EpisodeSplash"});
    ShowWindow({"EpisodeMap"});
}
}
