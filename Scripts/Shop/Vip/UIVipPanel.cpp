/*
 * Puts the time to the next case into the tooltip, on opening and again at each later UpdateTimer
 * call.
 */
#include "Scripts/Shop/Vip/UIVipPanel.h"

#include "Scripts/App/Utils.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void UIVipPanel::Show(Vec2 worldPosition)
{
    // Shown first, since UpdateTimer skips a hidden panel.
    ShowAt(worldPosition);
    UpdateTimer();
}

void UIVipPanel::UpdateTimer()
{
    if (IsVisible())
        Caption->SetText(Localization::Get(StringName::DetectiveCaseTooltip,
                                           Utils::TimeToStringClever(Profile::Data().TimeToVipCase)));
}
}
