/*
 * Shows the map's VIP button once the tutorial step is past 30, with an arrow or a countdown for
 * members and neither for others.
 */
#include "Scripts/Shop/Vip/UIVipButton.h"

#include "Scripts/App/Utils.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
namespace
{
constexpr int LastTutorialStepWithoutVip = 30;
}

void UIVipButton::Setup()
{
    // Zero left means a case is waiting.
    const bool ready = Profile::Data().TimeToVipCase == 0;
    Owner()->SetActive(Profile::Data().Tutorial > LastTutorialStepWithoutVip);
    Arrow->SetActive(Profile::IsVip() && ready);
    Timer->Owner()->SetActive(Profile::IsVip() && !ready);
    UpdateTimer();
}

void UIVipButton::UpdateTimer()
{
    Timer->SetText(Utils::TimeToStringClever(Profile::Data().TimeToVipCase));
}
}
