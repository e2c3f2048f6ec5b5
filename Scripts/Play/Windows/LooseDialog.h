// "Time's up": the first offer of more seconds. Turning it down leads to the replay window.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/Play/Windows/TimeOutDialog.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
class LooseDialog : public Singleton<LooseDialog, TimeOutDialog>
{
public:
    Ref<Label> Description;
    Ref<Label> PriceValue;
    Ref<Label> TimeCaption;

    void Show() override;
    void OnBuy() { BuySeconds(SoundName::Click); }
    void OnClose() override;

private:
    void BackwardEndedHandler() override;
};
}
