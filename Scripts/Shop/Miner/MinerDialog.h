// The miner at work: which day it is, when the next diamonds come, and the button that collects them.
#pragma once

#include "Engine/UI/Button.h"
#include "Scripts/Shop/Miner/MinerData.h"
#include "Scripts/Shop/Products/OfferDialog.h"
#include "Scripts/UI/Widgets/CaptionComponent.h"

namespace Lanternfold
{
class MinerDialog : public Singleton<MinerDialog, OfferDialog>
{
public:
    Ref<Label> DayCount;
    Ref<Label> RemainingValue;
    Ref<Label> FinishCaption;
    Ref<CaptionComponent> GemCount;
    Ref<Button> GetButton;
    Ref<Label> ButtonCaption;

    void Show() override;
    void OnGet();

protected:
    void OnEnabled() override;
    void OnDisabled() override { Unsubscribe(); }

private:
    void Setup();
    void UpdatedHandler(MinerState oldState, MinerState currentState, float, bool);
    void Unsubscribe();
};
}
