/*
 * Builds the script of Episode 7 as a fixed sequence, from two opening messages to the map. The
 * searches begin in the Office and go on through crashed_car, restoration_room, rental_house and
 * antique_shop, with one late return to crashed_car. Tasks are numbered 1 to 39 and stop at the
 * minigame; what follows is a change of variant, a video and the closing windows. Popup numbers do
 * not follow the order of the story, so new steps should be placed by position in the list and not
 * by id.
 */
#include "Scripts/Story/Episodes/EpisodeScripts.h"

namespace Lanternfold
{
// The Lady in Green
void ScriptConfig_Episode_7::Initialize()
{
    // ScriptConfig's own initialization runs first, and the class prefix keeps this from being a
    // call to itself.
    ScriptConfig::Initialize();

    ShowWindow({"Message", "speech_1"});
    ShowWindow({"Message", "speech_2"});
    ShowWindow({"FullscreenText", "fullscreen_1"});
    ShowWindow({"Task", "task_1"});
    ShowWindow({"Message", "speech_3"});
    ShowWindow({"Task", "task_2"});
    // The only Office search in this episode, in laboratory rather than detective_room. The pair
    // is 1 and 0, apart from the runs that start at 0/1 elsewhere.
    FindClueOnLocation("Office", "laboratory", "master_keys", 1, 0, true);

    ShowWindow({"Task", "task_3"});
    ShowWindow({"Message", "speech_4"});
    ShowWindow({"Task", "task_4"});
    ShowWindow({"Message", "speech_5"});
    ShowWindow({"Task", "task_5"});
    AddJournal({"Episode_7", "journal_1", "true"});
    FindClueOnLocation("Episode_7", "crashed_car", "package", 0, 1, true);

    ShowWindow({"Task", "task_6"});
    // The first popup shown has the number 7, and the later ones run from 1 to 6. The id only
    // names the popup, so do not sort these calls by number.
    ShowWindow({"Popup", "Popup_Episode_7_7"});
    ShowWindow({"Message", "speech_6"});
    ShowWindow({"Task", "task_7"});
    ShowWindow({"Message", "speech_7"});
    ShowWindow({"Task", "task_8"});
    FindClueOnLocation("Episode_7", "crashed_car", "passport", 2, 3, true);

    ShowWindow({"Task", "task_9"});
    ShowWindow({"Popup", "Popup_Episode_7_1"});
    ShowWindow({"Message", "speech_8"});
    ShowWindow({"Task", "task_10"});
    AddJournal({"Episode_7", "journal_2"});
    FindClueOnLocation("Episode_7", "crashed_car", "wig", 4, 5, true);

    ShowWindow({"Task", "task_11"});
    ShowWindow({"Message", "speech_9"});
    ShowWindow({"Task", "task_12"});
    ShowWindow({"Message", "speech_10"});
    ShowWindow({"Task", "task_13"});
    FindClueOnLocation("Episode_7", "restoration_room", "magnifier", 0, 1, true);

    ShowWindow({"Task", "task_14"});
    ShowWindow({"Message", "speech_11"});
    ShowWindow({"Task", "task_15"});
    // One sale, placed just before research_1.
    ShowSale({"Sale3"});
    AssignResearch("research_1");
    ShowWindow({"Message", "speech_12"});
    ShowWindow({"Task", "task_16"});
    FindClueOnLocation("Episode_7", "restoration_room", "portrait", 2, 3, true);

    ShowWindow({"Task", "task_17"});
    ShowWindow({"Message", "speech_13"});
    ShowWindow({"Task", "task_18"});
    AddJournal({"Episode_7", "journal_3"});
    ShowWindow({"Message", "speech_14"});
    ShowWindow({"Task", "task_19"});
    AssignResearch("research_2");
    ShowWindow({"Message", "speech_15"});
    ShowWindow({"Task", "task_20"});
    FindClueOnLocation("Episode_7", "rental_house", "photo", 0, 1, true);

    ShowWindow({"Task", "task_21"});
    ShowWindow({"Popup", "Popup_Episode_7_2"});
    ShowWindow({"Message", "speech_16"});
    ShowWindow({"Task", "task_22"});
    FindClueOnLocation("Episode_7", "rental_house", "chair", 2, 3, true);

    ShowWindow({"Task", "task_23"});
    ShowWindow({"Video", "s1_e7_1"});
    ShowWindow({"Message", "speech_17"});
    ShowWindow({"Task", "task_24"});
    AddJournal({"Episode_7", "journal_4"});
    ShowWindow({"Message", "speech_18"});
    ShowWindow({"Task", "task_25"});
    // Crashed_car is searched a fourth time, after visits to restoration_room and rental_house.
    // Package, passport and wig used 0 to 5, so the smartphone takes 6/7.
    FindClueOnLocation("Episode_7", "crashed_car", "smartphone", 6, 7, true);

    ShowWindow({"Task", "task_26"});
    ShowWindow({"Message", "speech_19"});
    ShowWindow({"Task", "task_27"});
    AssignResearch("research_3");
    ShowWindow({"Message", "speech_20"});
    ShowWindow({"Task", "task_28"});
    // This popup belongs to the research step and not to a search: research_3 comes first, then
    // speech_20 and task_28, then the popup.
    ShowWindow({"Popup", "Popup_Episode_7_3"});
    ShowWindow({"Message", "speech_21"});
    ShowWindow({"Task", "task_29"});
    FindClueOnLocation("Episode_7", "rental_house", "matches", 4, 5, true);

    ShowWindow({"Task", "task_30"});
    ShowWindow({"Message", "speech_22"});
    ShowWindow({"Task", "task_31"});
    AddJournal({"Episode_7", "journal_5"});
    ShowWindow({"Message", "speech_23"});
    ShowWindow({"Task", "task_32"});
    ShowWindow({"Message", "speech_24"});
    ShowWindow({"Task", "task_33"});
    AddJournal({"Episode_7", "journal_6"});
    // Research starts directly after a journal entry here, with no window between the two.
    AssignResearch("research_4");
    ShowWindow({"Message", "speech_25"});
    ShowWindow({"Task", "task_34"});
    FindClueOnLocation("Episode_7", "antique_shop", "catalog", 0, 1, true);

    ShowWindow({"Task", "task_35"});
    ShowWindow({"Popup", "Popup_Episode_7_4"});
    ShowWindow({"Message", "speech_26"});
    ShowWindow({"Task", "task_36"});
    FindClueOnLocation("Episode_7", "antique_shop", "mirror", 2, 3, true);

    ShowWindow({"Task", "task_37"});
    ShowWindow({"Popup", "Popup_Episode_7_5"});
    ShowWindow({"Message", "speech_27"});
    ShowWindow({"Task", "task_38"});
    FindClueOnLocation("Episode_7", "antique_shop", "bronze_weight", 4, 5, true);

    ShowWindow({"Task", "task_39"});
    LoadMinigame({"Minigame_Episode_7"});

    // Follows the minigame and precedes the video. The three searches in antique_shop used 0 to 5,
    // and "6" is the next number. Moving this above the minigame would change the location before
    // that step.
    SetVariant({"Episode_7", "antique_shop", "6"});
    ShowWindow({"Video", "s1_e7_2"});
    ShowWindow({"Message", "speech_28"});
    // From the minigame on there are no more tasks, so this last entry is preceded by a message
    // alone.
    AddJournal({"Episode_7", "journal_7"});
    ShowWindow({"Popup", "Popup_Episode_7_6"});
    ShowWindow({"EpisodeSplash"});
    ShowWindow({"EpisodeMap"});
}
}
