/*
 * Fills one card from a stage's config, taking the picture from the mode or the place.
 */
#include "Scripts/Shop/DailyChallenge/UILocationPreview.h"

#include "Scripts/Data/Config/DataBase.h"

namespace Lanternfold
{
void UILocationPreview::Setup(const LocationGameIntanceConfig& config, bool completed)
{
    const LocationGameType mode = config.TypeConfig.GameType;
    if (mode == LocationGameType::Cards)
        Preview->Picture = GameCardsPreview;
    else
        Preview->Picture = DataBase::Instance->DailyChallengeConfig.Configs.at(config.DailyChallengeIndex).Preview();
    FlashlightIcon->SetActive(config.TypeConfig.Flashlight);
    MecanicIcon->Picture = MecanicIcons.at(std::size_t(mode));
    // Completion is only ever switched on here; passing false leaves the check and tint as they
    // are.
    if (completed)
    {
        Check->SetActive(true);
        Preview->Tint = CompletedColor;
    }
}
}
