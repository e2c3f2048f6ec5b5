/*
 * Fills the strip from the profile, the experience table and the top bar's portrait.
 */
#include "Scripts/Features/Player/UIPlayerBar.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void UIPlayerBar::Setup()
{
    Level->SetText(ToText(Profile::Level()));
    const MetagameConfig& config = DataBase::MetagameConfig();
    // Levels 0 and 1 both read entry 0 of the table, and level 5 reads entry 4. From the highest
    // level on, the bar is simply full.
    if (const int level = std::max(Profile::Level(), 1); level < config.MaxPlayerLevel())
        Experience->Setup(Profile::Experience(), config.PlayerExperience[std::size_t(level - 1)]);
    else
        Experience->SetupFull(Localization::Get(StringName::MaxLevelShort));
    // Refreshes the top bar's portrait first, because the next line copies it.
    TopDialog::Instance->UpdateAvatar();
    Avatar->Picture = TopDialog::Instance->Avatar->Picture;
}
}
