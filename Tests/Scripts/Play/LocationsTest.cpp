// Every location that ships can be won by tapping, whatever is asked of it.
#include "Engine/Core/Strings.h"
#include "PlayRun.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/Data/Config/ConfigFiles.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Config/HogConfig.h"
#include "Scripts/Data/Config/LocationConfig.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Data/Profile/LocationData.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/Modes/GameHogDialog.h"
#include "Scripts/UI/Localization/TextTable.h"
#include "Tests/Support/Harness.h"

namespace Lanternfold
{
namespace
{
using Mode = LocationGameType;

// Texts are checked once, on the screen as it stands after the win. If the win fails, only this
// helper returns, and the caller goes on to its next location.
void ExpectCleanWin(PlayRun& game)
{
    ASSERT_TRUE(game.Win());
    EXPECT_EQ(game.Play()->MissclickCount(), 0);
    for (const ScreenText& text : game.Texts())
        EXPECT_FALSE(text.Clipped) << text.Text;
}

// By the screen's width.
class LongLocations : public testing::TestWithParam<int>
{
};
}

TEST_P(LongLocations, AreWonInEveryVariantAndEveryModeOfTheMap)
{
    PlayRun game(GetParam(), 720);
    for (const EpisodeDesc& episode : DataBase::Instance->Episodes)
    {
        for (const LocationConfig& location : episode.EpisodeLocationConfig.Configs)
        {
            LocationData& progress = *Profile::GetLocation(episode.ID, location.ID);
            // The variant is stored in the profile before the play opens, because that is where
            // the choice is kept between plays.
            for (int variant = 0; variant < CountOf(location.LocationVariants()); ++variant)
            {
                SCOPED_TRACE(Format("{0}, variant {1}", location.ID, variant));
                progress.VariantIndex = variant;
                Profile::SelectLocation(episode.ID, location.ID, true, -1);
                GameOptions::PlayLocationType = PlayLocationType::Scenario;
                Plays::Open(game);
                ExpectCleanWin(game);
            }

            // A completed location asks the most.
            progress.Stage = HogConfig::MaxStage;
            for (const LocationGameTypeConfig& type : DataBase::MetagameConfig().MaxLocationConfig.GameTypes)
            {
                SCOPED_TRACE(Format("{0}, {1}", location.ID, type.GameType));
                // The whole type config is replaced, not just the mode, so the play gets the rules
                // for a completed location as they are configured.
                Plays::Select(episode.ID, location.ID, type.GameType).TypeConfig = type;
                Plays::Open(game);
                ExpectCleanWin(game);
            }

            SCOPED_TRACE(location.ID + ", every item");
            // This play comes last for the location and starts from Select again, so the flag is
            // set on the config that this play opens with.
            Plays::Select(episode.ID, location.ID, Mode::Words).TypeConfig.Test = true;
            Plays::Open(game);
            ExpectCleanWin(game);
        }
    }
}

TEST_P(LongLocations, OfTheDailyChallengeAreWonInEveryMode)
{
    PlayRun game(GetParam(), 720);
    const auto& pool = DataBase::Instance->DailyChallengeConfig.Configs;
    for (int index = 0; index < CountOf(pool); ++index)
    {
        // The stage is taken by value: the index written into the copy must not change the shared
        // configuration that the next location is read from.
        for (LocationGameIntanceConfig stage : DataBase::MetagameConfig().DailyChallengeConfig.Configs)
        {
            SCOPED_TRACE(Format("{0}, {1}", pool[index].ID, stage.TypeConfig.GameType));
            stage.DailyChallengeIndex = index;
            Plays::OpenDailyStage(game, stage);
            ExpectCleanWin(game);
        }
    }
}

TEST_P(LongLocations, HaveNamesThatFitTheListInEveryLanguage)
{
    PlayRun game(GetParam(), 720);
    game.Select(Mode::Words);
    Plays::Open(game);
    // The label of a real slot in an open play is measured, so its width and font are those the
    // player sees. Only the text is swapped: the game itself stays in one language.
    const Ref<Label> word = GameHogDialog::Instance->Layout->Items.front()->Caption;
    for (int language = 0; language < int(LanguageType::Count); ++language)
    {
        const std::string file = Format("Texts/{0}/Items.json", TextTable::FolderOf(LanguageType(language)));
        // The names are read straight from each language's file, so a name is checked even if no
        // location lists it.
        for (const Document& name : ParseJson(*Resources::ReadText(file)).Children)
        {
            word->SetText(name.Text);
            EXPECT_FALSE(word->IsClipped()) << name.Text;
        }
    }
}

// At a height of 720 these widths are 4:3 and 16:9. The prefix is left empty, which googletest
// allows.
INSTANTIATE_TEST_SUITE_P(, LongLocations, testing::Values(960, 1280));
}
