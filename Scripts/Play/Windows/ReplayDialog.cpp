/*
 * Shows the progress of the lost play and offers a replay for energy or gems, more seconds, or the
 * lobby. CostsGems decides both the price on the button and the currency that OnReplay takes, so
 * the two agree. Payment comes first; the scene changes in the callback of the fade.
 */
#include "Scripts/Play/Windows/ReplayDialog.h"

#include "Engine/Core/Numbers.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/Localization/StringName.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
bool CostsGems()
{
    // Gems are asked only in a daily challenge whose state is CompletedForEnergy; any other play
    // costs energy.
    return GameOptions::DailyChallenge() &&
           Profile::DailyChallengeData().ChallengeState == DailyChallengeState::CompletedForEnergy;
}

int GemCost()
{
    return DataBase::MetagameConfig().DailyChallengeConfig.GemCost;
}

// In the daily challenge it is the whole run that starts again.
void Replay()
{
    if (!GameOptions::DailyChallenge())
        return SceneManager::Load(SceneName::GameLoader);
    // The run's data and the hints for ads are set back before the scene that starts the run is
    // loaded.
    DailyChallengeData::Restart();
    GameOptions::HintsForAdOffers = DataBase::MetagameConfig().HintsForAdOffers;
    SceneManager::Load(SceneName::DailyChallenge);
}

void GiveUp()
{
    const std::string gameType = Profile::CurrentLocationConfig->GetAnalyticsGameType();
    if (GameOptions::DailyChallenge())
    {
        CustomAnalytics::Log(CustomAnalytics::DailyChallengeFail);
        CustomAnalytics::Log(CustomAnalytics::DailyChallengeStageFail, GameDialog::DailyStageName(), gameType);
    }
    else
        CustomAnalytics::Log(CustomAnalytics::FreeLocationFail, EnumName(GameOptions::PlayLocationType),
                             Profile::Location()->EpisodeID + "_" + Profile::Location()->LocationID, gameType, "");
    CleanupLoader::LoadLobby(false, false);
}
}

void ReplayDialog::Show()
{
    DialogAnimated::Show();
    double progress = LocationAPI::Instance->GameDialog->Progress();
    // Progress is measured over the whole run: half of a game at stage 1 of 4 gives (0.5 + 1) / 4
    // = 0.375, shown as 37%.
    if (GameOptions::DailyChallenge())
        progress = (progress + DailyChallengeData::Stage) / DailyChallengeData::GameCount;
    Progress->FillAmount = float(progress);
    // A whole percentage must not come out one short for the last bit of a fraction.
    Completed->SetText(Format("{0}%", FloorToInt(progress * 100 + 1e-9)));

    const MetagameConfig& config = DataBase::MetagameConfig();
    const std::string price = CostsGems() ? UIOptions::GemTagBig + ToText(GemCost())
                                          : UIOptions::EnergyTagBig + ToText(GameOptions::EnergyPlayCost);
    PlayCaption->SetText(Localization::Get(StringName::Replay) + " " + price);
    BuyCaption->SetText(Format("+{0} {1} {2}{3}", config.AdditionalSeconds, Localization::Get(StringName::Sec),
                               UIOptions::GemTagBig, config.AdditionalSecondsCost));
}

void ReplayDialog::OnReplay()
{
    if (CostsGems())
    {
        // Too few gems open the shop and return before anything is charged; a balance equal to the
        // price is enough.
        if (Profile::Diamonds() < GemCost())
            return OpenPanel(TopDialog::PanelType::Shop);
        Sound::Play(SoundName::AnyBuy);
        Profile::ChangeDiamonds(-GemCost(), CustomAnalytics::DailyChallenge, EnumName(GameOptions::PlayLocationType));
    }
    else
    {
        // The same rule for energy, with its own panel.
        if (Profile::Energy() < GameOptions::EnergyPlayCost)
            return OpenPanel(TopDialog::PanelType::Energy);
        Sound::Play(SoundName::Click);
        Profile::ChangeEnergy(-GameOptions::EnergyPlayCost, "");
    }
    // The price is already paid here, and Replay must not charge again.
    BlackDialog::FadeOut(Replay);
}

void ReplayDialog::OnClose()
{
    Sound::Play(SoundName::Click);
    BlackDialog::FadeOut(GiveUp);
}
}
