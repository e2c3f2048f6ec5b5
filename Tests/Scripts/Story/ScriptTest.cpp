/*
 * Checks the episode scripts as lists of records and then the story that plays them. Tests put the
 * story at an episode and record, let it run, and compare the live Profile, the written save and
 * the visible map. Records are addressed by position, both in saves and in the tests, so lengths
 * and order matter throughout. Several tests swap in records of their own after loading an episode
 * and before opening the lobby, which starts the story on them.
 */
#include "Engine/Media/Audio.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Tests/Support/StoryRun.h"
#include "Tests/Support/TestRun.h"

#include <gmock/gmock.h>

namespace Lanternfold
{
namespace
{
using enum ScriptActionType;

// Hands out the live list by reference, so a test can replace records in the running script. An
// episode must have been loaded before.
std::vector<ScriptRecordConfig>& Records()
{
    return EpisodeScriptConfig::Instance->Script->Records;
}

// Sets the action and its parameters and leaves the other fields at their defaults.
ScriptRecordConfig Do(ScriptActionType action, std::vector<std::string> parameters)
{
    return {.ScriptAction = action, .ActionParams = std::move(parameters)};
}

ProfileData Saved(const Harness& game)
{
    // Parses what was last written, not the live Profile, so a change that has not been saved does
    // not show up here.
    return FromXml<ProfileData>(game.SavedValue(Profile::Key));
}

bool MapIsUp()
{
    // Instance is tested first because there may be no map dialog, for example after the lobby has
    // been left. That counts as not up.
    return EpisodeMapDialog::Instance && EpisodeMapDialog::Instance->IsVisible();
}

// Saves hold positions in these lists.
TEST(Scripts, KeepTheirLengths)
{
    struct Shape
    {
        std::array<int, 5> Counts; // records, events, searches, researches, journal entries
        std::vector<std::string> Last;
    };
    // Row 0 is episode 1. A change to a script that adds or drops a record shows up here, and
    // positions in existing saves would then point to other records.
    const Shape expected[] = {
        {{70, 6, 4, 2, 4}, {"Tutorial", "JackButton"}}, {{141, 15, 9, 5, 8}, {"Tutorial", "AvatarButton"}},
        {{179, 20, 13, 6, 8}, {"EpisodeMap"}},          {{169, 18, 13, 4, 6}, {"EpisodeMap"}},
        {{190, 21, 13, 6, 10}, {"Tutorial", "Share"}},  {{164, 17, 12, 4, 10}, {"EpisodeMap"}},
        {{181, 18, 13, 4, 7}, {"EpisodeMap"}},          {{156, 17, 12, 4, 6}, {"EpisodeMap"}},
        {{166, 18, 13, 4, 9}, {"EpisodeMap"}},          {{166, 19, 13, 5, 5}, {"EpisodeMap"}},
        {{157, 17, 13, 3, 5}, {"EpisodeMap"}},          {{131, 13, 9, 3, 6}, {"EpisodeMap"}}};
    std::map<std::string, int> windows, actions;
    StoryRun game;
    for (int episode = 1; episode <= 12; ++episode)
    {
        game.LoadEpisode(episode);
        EpisodeScriptConfig::Instance->Script->Initialize();
        const auto count = [](ScriptActionType action) {
            return int(std::ranges::count(Records(), action, &ScriptRecordConfig::ScriptAction));
        };
        const int events = int(std::ranges::count(Records(), ScriptType::ScriptEvent, &ScriptRecordConfig::Type));
        const std::array actual{int(Records().size()), events, count(LoadLocation), count(GiveResearch),
                                count(Journal)};
        EXPECT_EQ(actual, expected[episode - 1].Counts) << "episode " << episode;
        EXPECT_EQ(Records().back().ActionParams, expected[episode - 1].Last) << "episode " << episode;
        for (const auto& record : Records())
        {
            // Event records carry a ScriptAction field too, so the type is checked before an
            // action is counted.
            if (record.Type == ScriptType::ScriptAction)
                ++actions[std::string(EnumName(record.ScriptAction))];
            if (record.ScriptAction == ShowWindow)
                ++windows[record.ActionParams.at(0)];
        }
    }
    const std::map<std::string, int> seasonWindows = {
        {"Message", 246}, {"Task", 396},         {"Popup", 61},     {"Video", 19},    {"FullscreenText", 14},
        {"Research", 50}, {"EpisodeSplash", 12}, {"EpisodeMap", 9}, {"Tutorial", 10}, {"MessageBox", 1}};
    // The maps are compared whole, so a mistyped window name fails as an extra key. The 9
    // EpisodeMap windows match the nine episodes above that end on one.
    EXPECT_EQ(windows, seasonWindows);
    EXPECT_EQ(actions["LoadMinigame"], 12);
    EXPECT_EQ(actions["JackCase"], 4);
    // 137 is the sum of the third column in the table above, from 4 + 9 + 13 to the final 9.
    EXPECT_EQ(actions["ShowSale"], 4);
    // every search sets a variant before and after; two episodes set one more after their minigame
    EXPECT_EQ(actions["SetVariant"], 2 * 137 + 2);
}

// A faulty call still appends its record, so that the places of those behind it do not move.
TEST(Scripts, KeepAFaultyRecordInItsPlace)
{
    struct Faulty : ScriptConfig
    {
        void Initialize() override
        {
            // Called before the records are added, so that a repeated Initialize starts from an
            // empty list.
            ScriptConfig::Initialize();
            SetVariant({"Episode_1", "thorn"});
            AddJackCase({"4"});
            // One call gives five records: the clue, the variant for the search, the location, the
            // event to wait for and the variant afterwards.
            FindClueOnLocation("Episode_1", "thorn", "letter", 2, 3, false);
        }
    };
    TestRun run;
    Faulty script;
    script.Initialize();
    // The second call must leave the same seven records and not fourteen.
    script.Initialize();
    run.ExpectErrors("Wrong number of arguments");

    std::vector<std::pair<ScriptActionType, std::vector<std::string>>> records;
    // An event keeps its values in EventParams, so its row reads None with the clue's name. The
    // kind of event is not part of a row and is checked separately, at index 5.
    for (const ScriptRecordConfig& record : script.Records)
        records.emplace_back(record.ScriptAction,
                             record.Type == ScriptType::ScriptAction ? record.ActionParams : record.EventParams);
    using Row = std::pair<ScriptActionType, std::vector<std::string>>;
    EXPECT_THAT(records, testing::ElementsAre(Row{SetVariant, {"Episode_1", "thorn"}}, Row{JackCase, {"4"}},
                                              Row{SetClue, {"letter"}}, Row{SetVariant, {"Episode_1", "thorn", "2"}},
                                              Row{LoadLocation, {"Episode_1", "thorn"}}, Row{None, {"letter"}},
                                              Row{SetVariant, {"Episode_1", "thorn", "3"}}));
    EXPECT_EQ(script.Records[5].ScriptEvent, ScriptEventType::ClueFound);
}

TEST(Story, SavesTheAwaitedClueBeforeLeavingForAPlayAndGoesOnWhenItIsFound)
{
    StoryRun game;
    game.StartAt(1, 4);
    // Read before the wait, because leaving for the play takes the energy.
    const int energy = Profile::Energy();
    // GameAPI::Instance is gone once the lobby has been left, so the save must already hold
    // everything needed to return.
    ASSERT_TRUE(game.WaitUntil([] { return !GameAPI::Instance; }));
    ProfileData saved = Saved(game);
    EXPECT_EQ(saved.ActiveEpisode().Record, 9);
    EXPECT_EQ(saved.ActiveEpisode().ClueID, "casket");
    EXPECT_EQ(saved.LastEvent, ScriptEventType::ClueFound);
    EXPECT_EQ(saved.Energy, energy - Profile::EnergyPerGame());
    EXPECT_EQ(Profile::Location()->VariantIndex, 1);

    game.Relaunch();
    game.Settle();
    // The clue has not been found, so after a restart the story waits on the map instead of going
    // on.
    EXPECT_TRUE(MapIsUp());

    // Stands in for a finished play. Opening the lobby must then move the story by one record,
    // from 9 to 10, and clear the awaited clue.
    Profile::ActiveEpisode().ClueState = ClueState::Found;
    game.OpenLobby();
    game.Settle();
    EXPECT_FALSE(MapIsUp());
    EXPECT_EQ(game.Record(), 10);
    EXPECT_EQ(Profile::ActiveEpisode().ClueID, "");
    EXPECT_EQ(Profile::GetLocation("Office", "detective_room")->VariantIndex, 0);
}

TEST(Story, WaitsOnTheMapWhenEnergyIsShort)
{
    StoryRun game;
    game.StartAt(1, 4);
    // Lowered before the story gets to the play. It then stops at record 9, and the 1 energy is
    // not taken.
    Profile::Data().Energy = 1;
    game.Settle();
    EXPECT_TRUE(MapIsUp());
    EXPECT_EQ(game.Record(), 9);
    EXPECT_EQ(Profile::Energy(), 1);
}

TEST(Story, SavesAMinigamesSceneWithItsRecordAndLoadsNoOtherScene)
{
    StoryRun game;
    game.StartAt(2, 71);
    ASSERT_TRUE(game.WaitForRecord(73));
    EXPECT_EQ(Saved(game).ActiveEpisode().MinigameID, "Minigame_Episode_2");

    game.Relaunch();
    game.Settle();
    EXPECT_TRUE(MapIsUp()) << "resumed on the record that waits";
    // Hidden by hand, so that the last check proves that the failed minigame brings the map back.
    EpisodeMapDialog::Instance->Hide();
    Profile::ActiveEpisode().MinigameID = "Reset";
    GameAPI::Instance->LoadMinigame();
    game.Settle();
    game.ExpectErrors("Minigame not found: Reset");
    EXPECT_TRUE(MapIsUp());
}

TEST(Story, LogsAndPassesRecordsThatItCannotShow)
{
    // The first four name a window that exists and content that does not, and the fifth names no
    // known window. Research has no parameter for its content, so it takes the ID set in the
    // profile below.
    const std::vector<std::string> broken[] = {{"Video", "lost"},   {"Popup", "lost"}, {"Task", "lost"},
                                               {"Message", "lost"}, {"lost"},          {"Research"}};
    StoryRun game;
    for (const auto& parameters : broken)
    {
        SCOPED_TRACE(parameters[0]);
        game.LoadEpisode(1);
        Profile::ActiveEpisode().ResearchData.ID = "lost";
        Records()[0] = Do(ShowWindow, parameters);
        game.OpenLobby();
        EXPECT_TRUE(game.WaitForRecord(1, 1));
        game.ExpectErrors("lost");
        // A video that cannot be played must not leave the music paused.
        EXPECT_FALSE(MusicPlayer::IsPaused());
    }
}

TEST(Story, EndsOnTheMapWhenItsLastRecordOpensNothingOrTheSaveIsBeyondIt)
{
    StoryRun game;
    // Episode 1 has 70 records, so 69 is the last one, 70 is just behind the end and 500 is far
    // beyond it. The last two also log an error, but all three must finish the episode.
    for (const int record : {69, 70, 500})
    {
        SCOPED_TRACE(record);
        // Locked again in each round, since the round before has unlocked it.
        Profile::GetEpisode(2).EpisodeState = EpisodeState::Locked;
        game.StartAt(1, record);
        game.Settle();
        if (record > 69)
            game.ExpectErrors("ActiveEpisodeIndex: 1");
        EXPECT_TRUE(MapIsUp());
        ProfileData saved = Saved(game);
        EXPECT_TRUE(saved.ActiveEpisode().Completed());
        EXPECT_NE(saved.GetEpisode(2).EpisodeState, EpisodeState::Locked);
        EXPECT_THAT(saved.MostWantedData.IDs, testing::ElementsAre("silas"));
    }
}

TEST(Story, TheSeasonEndsWithABoxThatCanBeAnswered)
{
    StoryRun game;
    // Two records before the end, as the table gives episode 12 a length of 131.
    game.StartAt(12, 129);
    game.Settle();
    EXPECT_TRUE(Profile::JackData().Completed);
    EXPECT_TRUE(MapIsUp());
    // The map is up as well, so this tap proves that the box can be reached and is not covered or
    // blocked.
    ASSERT_TRUE(game.TapControl("MessageBoxDialog/Holder/Frame/Close"));
    game.Settle();
    EXPECT_FALSE(MessageBoxDialog::Instance->IsVisible());
    EXPECT_FALSE(game.IsBlocked());
}

TEST(Story, FillsJournalCaseFileAndSaleOneRecordAFrame)
{
    StoryRun game;
    game.LoadEpisode(3);
    // Replaced before the lobby opens, so the story plays this list from its start. The unknown
    // sale must be passed over, because Sale1 behind it still has to start.
    Records() = {Do(Journal, {"Episode_3", "journal_1", "true"}),
                 Do(Journal, {"Episode_3", "journal_2"}),
                 Do(JackCase, {"4", "1"}),
                 Do(ShowSale, {"unknown"}),
                 Do(ShowSale, {"Sale1"}),
                 Do(ShowWindow, {"Message", "speech_1"})};
    game.OpenLobby();
    std::vector<std::string> steps;
    Referable listener;
    CustomAnalytics::LogEvent.Add(&listener, [&](const std::string& name, const std::vector<std::string>& values) {
        // Other analytics events pass through the same signal. For a step the second value is
        // episode and record, as in 03_001.
        if (name == CustomAnalytics::EpisodeStep)
            steps.push_back(values.at(1));
    });
    game.Step(2);
    // Two frames give exactly two steps, so records that need no answer are still not run in one
    // burst.
    EXPECT_THAT(steps, testing::ElementsAre("03_001", "03_002"));
    game.Step(10);
    EXPECT_EQ(Profile::JournalData().Records.size(), 2u);
    // Both journal records are kept, but just the one marked "true" goes into the table.
    EXPECT_EQ(Profile::JournalData().Table.size(), 1u);
    EXPECT_EQ(Profile::JackData().TotalClues, 4);
    EXPECT_EQ(Profile::SaleData().SaleID, "Sale1");

    // Neither a stranger's report nor a stray event moves the story.
    GameAPI::Instance->ActionCompleted(SetClue, {});
    game.ExpectErrors("Expected: ShowWindow, but: SetClue");
    GameAPI::Instance->RaiseEvent(ScriptEventType::ClueFound, {});
    // Index 5 is the message, the last of the six records, which still waits for its own answer.
    EXPECT_EQ(game.Record(), 5);
}

TEST(Story, ResumesAfterAKillAtEveryRecordOfTheFirstEpisode)
{
    StoryRun game;
    for (int record = 0; record < 70; ++record)
    {
        SCOPED_TRACE(record);
        game.LoadEpisode(1);
        // What the records before it have left in the save.
        for (int earlier = 0; earlier < record; ++earlier)
        {
            const ScriptRecordConfig& done = Records()[earlier];
            EpisodeData& episode = Profile::ActiveEpisode();
            // Clues and research stay pending until an event is passed. An event directly before
            // the tested record is left as LastEvent, while the ones further back have been dealt
            // with, so Reset clears what they had pending.
            if (done.ScriptAction == SetClue)
                episode.SetClue(done.ActionParams[0]);
            else if (done.ScriptAction == GiveResearch)
                episode.GiveResearch(done.ActionParams[0]);
            else if (done.Type == ScriptType::ScriptEvent && earlier + 1 == record)
                Profile::Data().LastEvent = done.ScriptEvent;
            else if (done.Type == ScriptType::ScriptEvent)
                episode.Reset();
        }
        Profile::ActiveEpisode().Record = record;
        // Full, so that a record that starts a play is not held back by a lack of energy.
        Profile::Data().Energy = 100;
        // Written before the restart, which reads the save and would otherwise not see the record
        // set here.
        Profile::Save(true);
        game.Relaunch();
        EXPECT_EQ(game.Record(), record);
        // Two outcomes are good: the story has left the lobby for a play, or there is something on
        // the screen to tap. A blank lobby after the time limit means that the player is stuck.
        EXPECT_TRUE(game.WaitUntil([&] { return !GameAPI::Instance || !game.Controls().empty(); }, 5))
            << "nothing to tap";
    }
}
}
}
