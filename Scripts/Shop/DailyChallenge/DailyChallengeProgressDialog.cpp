/*
 * Plays the short scene between stages and then loads the next one, or the lobby when none is
 * left. Control runs one way: Show lays out the cards and fades in, Advance animates the stage
 * just won, and StartStage configures and loads what follows. Everything is read from the run's
 * static fields and the profile's stage list, which must be set before the scene opens.
 */
#include "Scripts/Shop/DailyChallenge/DailyChallengeProgressDialog.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/HogRules.h"
#include "Scripts/Shop/DailyChallenge/UILocationPreview.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"

namespace Lanternfold
{
void DailyChallengeProgressDialog::Show()
{
    Dialog::Show();
    Timer->SetText(Utils::TimeToStringMS(DailyChallengeData::RemainingTime));

    const int justWon = DailyChallengeData::Stage - 1;
    const auto& stages = Profile::DailyChallengeData().Configs;
    // The card just won is left unticked for Advance to animate. With Stage at 2, justWon is 1:
    // card 0 is drawn as done, and card 1 gets its tick and the magnifier's starting place.
    for (int i = 0; i < CountOf(stages); ++i)
        LocationPreviews.at(i)->Setup(stages[i], i < justWon);
    // Before the first stage justWon is -1, which is no index, so the magnifier starts on card 0.
    MagnifierAnim->Owner()->Position = LocationPreviews.at(std::max(justWon, 0))->Owner()->Position;
    BlackDialog::FadeIn({this, [this] { StartRoutine(Advance()); }});
}

Routine DailyChallengeProgressDialog::Advance()
{
    co_await Seconds(1);
    if (DailyChallengeData::Stage > 0)
    {
        Sound::Play(SoundName::Stamp);
        MagnifierAnim->PlayForward();
        LocationPreviews.at(DailyChallengeData::Stage - 1)->CompleteAnim->PlayForward();
        co_await Seconds(1.5f);
    }
    co_await Seconds(1);
    BlackDialog::FadeOut(StartStage);
}

void DailyChallengeProgressDialog::StartStage()
{
    const auto& stages = Profile::DailyChallengeData().Configs;
    // Checked before the list is indexed below; it also catches an empty list, where even stage 0
    // is missing.
    if (DailyChallengeData::Stage >= CountOf(stages))
        return CleanupLoader::LoadLobby(false, false);

    HogRules::Initialize();
    GameOptions::EnergyPlayCost = Profile::EnergyDailyChallenge();
    GameOptions::PlayLocationType = PlayLocationType::DailyChallenge;
    // The timer settings go on the current location's config, not on the stage in the profile,
    // which is const here. The run's remaining time replaces the stage's own limit.
    LocationGameIntanceConfig& stage = Profile::CurrentLocationConfig.emplace(stages[DailyChallengeData::Stage]);
    stage.TypeConfig.Timer = true;
    stage.TypeConfig.Time = DailyChallengeData::RemainingTime;

    SceneManager::Load(SceneName::Hog);
    std::string place = EnumName(LocationGameType::Cards);
    // Cards need no place of their own, so only the Hog scene is loaded. Otherwise the config's ID
    // serves both as the name of the added scene and as the place in analytics.
    if (stage.TypeConfig.GameType != LocationGameType::Cards)
    {
        place = DataBase::Instance->DailyChallengeConfig.Configs.at(stage.DailyChallengeIndex).ID;
        SceneManager::LoadAdditive(place);
    }
    CustomAnalytics::Log(CustomAnalytics::DailyChallengeStageLaunched, place, stage.GetAnalyticsGameType());
}
}
