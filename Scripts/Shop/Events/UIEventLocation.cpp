/*
 * Fills in one step of the path, with either the tick or the gray look active; index 0 is shown as
 * number 1.
 */
#include "Scripts/Shop/Events/UIEventLocation.h"

#include "Engine/Core/Numbers.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Events/EventConfig.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void UIEventLocation::Setup(int index, bool completed)
{
    Check->SetActive(completed);
    Gray->SetActive(!completed);
    Number->SetText(ToText(index + 1));
    Award->SetText(UIOptions::GetTag(Profile::EventData()->GetMinigameConfig(index).Resource, false));
}
}
