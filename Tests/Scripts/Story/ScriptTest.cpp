#include "Engine/Media/Audio.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Tests/Support/StoryRun.h"

#include <gmock/gmock.h>

namespace Lanternfold
{
namespace
{
using enum ScriptActionType;

std::vector<ScriptRecordConfig>& Records()
{
    return EpisodeScriptConfig::Instance->Script->Records;
}

ScriptRecordConfig Do(ScriptActionType action, std::vector<std::string> parameters)
{
    return {.ScriptAction = action, .ActionParams = std::move(parameters)};
}

ProfileData Saved(const Harness& game)
{
    return FromXml<ProfileData>(game.SavedValue(Profile::Key));
}

bool MapIsUp()
{
    return EpisodeMapDialog::Instance && EpisodeMapDialog::Instance->IsVisible();
}

// Saves hold positions in these lists.
TEST(Scripts, KeepTheirLengths)
{
    // records, searches, researches, journal entries
    const std::array<int, 4> expected[] = {{70, 4, 2, 4},    {141, 9, 5, 8},   {179, 13, 6, 8}, {169, 13, 4, 6},
                                           {190, 13, 6, 10}, {164, 12, 4, 10}, {181, 13, 4, 7}, {156, 12, 4, 6},
                                           {166, 13, 4, 9},  {166, 13, 5, 5},  {157, 13, 3, 5}, {131, 9, 3, 6}};
    StoryRun game;
    for (int episode = 1; episode <= 12; ++episode)
    {
        game.LoadEpisode(episode);
        EpisodeScriptConfig::Instance->Script->Initialize();
        const auto count = [](ScriptActionType action) {
            return int(std::ranges::count(Records(), action, &ScriptRecordConfig::ScriptAction));
        };
        const std::array actual{int(Records().size()), count(LoadLocation), count(GiveResearch), count(Journal)};
        EXPECT_EQ(actual, expected[episode - 1]) << "episode " << episode;
    }
}

TEST(Story, SavesTheAwaitedClueBeforeLeavingForAPlayAndGoesOnWhenItIsFound)
{
    StoryRun game;
    game.StartAt(1, 4);
    const int energy = Profile::Energy();
    ASSERT_TRUE(game.WaitUntil([] { return !GameAPI::Instance; }));
    ProfileData saved = Saved(game);
    EXPECT_EQ(saved.ActiveEpisode().Record, 9);
    EXPECT_EQ(saved.ActiveEpisode().ClueID, "casket");
    EXPECT_EQ(saved.LastEvent, ScriptEventType::ClueFound);
    EXPECT_EQ(saved.Energy, energy - Profile::EnergyPerGame());
    EXPECT_EQ(Profile::Location()->VariantIndex, 1);

    game.Relaunch();
    game.Settle();
    EXPECT_TRUE(MapIsUp());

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
    EpisodeMapDialog::Instance->Hide();
    Profile::ActiveEpisode().MinigameID = "Reset";
    GameAPI::Instance->LoadMinigame();
    game.Settle();
    game.ExpectErrors("Minigame not found: Reset");
    EXPECT_TRUE(MapIsUp());
}

TEST(Story, LogsAndPassesRecordsThatItCannotShow)
{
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
        EXPECT_FALSE(MusicPlayer::IsPaused());
    }
}

TEST(Story, EndsOnTheMapWhenItsLastRecordOpensNothingOrTheSaveIsBeyondIt)
{
    StoryRun game;
    for (const int record : {69, 70, 500})
    {
        SCOPED_TRACE(record);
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
    game.StartAt(12, 129);
    game.Settle();
    EXPECT_TRUE(Profile::JackData().Completed);
    EXPECT_TRUE(MapIsUp());
    ASSERT_TRUE(game.TapControl("MessageBoxDialog/Holder/Frame/Close"));
    game.Settle();
    EXPECT_FALSE(MessageBoxDialog::Instance->IsVisible());
    EXPECT_FALSE(game.IsBlocked());
}

TEST(Story, FillsJournalCaseFileAndSaleOneRecordAFrame)
{
    StoryRun game;
    game.LoadEpisode(3);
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
        if (name == CustomAnalytics::EpisodeStep)
            steps.push_back(values.at(1));
    });
    game.Step(2);
    EXPECT_THAT(steps, testing::ElementsAre("03_001", "03_002"));
    game.Step(10);
    EXPECT_EQ(Profile::JournalData().Records.size(), 2u);
    EXPECT_EQ(Profile::JournalData().Table.size(), 1u);
    EXPECT_EQ(Profile::JackData().TotalClues, 4);
    EXPECT_EQ(Profile::SaleData().SaleID, "Sale1");

    // Neither a stranger's report nor a stray event moves the story.
    GameAPI::Instance->ActionCompleted(SetClue, {});
    game.ExpectErrors("Expected: ShowWindow, but: SetClue");
    GameAPI::Instance->RaiseEvent(ScriptEventType::ClueFound, {});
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
        Profile::Data().Energy = 100;
        Profile::Save(true);
        game.Relaunch();
        EXPECT_EQ(game.Record(), record);
        EXPECT_TRUE(game.WaitUntil([&] { return !GameAPI::Instance || !game.Controls().empty(); }, 5))
            << "nothing to tap";
    }
}
}
}
