// The room chooser: the four rooms as they stand, under a gauge of how much they speed up the player's energy.
#pragma once

#include "Scripts/Features/Customization/UICustomizationLocation.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class CustomizationDialog : public Singleton<CustomizationDialog, Dialog>
{
public:
    // By room.
    std::vector<Ref<UICustomizationLocation>> Locations;
    Ref<Label> TopCaption;
    Ref<Label> DecreaseCaption;
    Node ArrowRT;
    // The arrow's x for no bonus and for a full gauge.
    float ArrowMin = 0;
    float ArrowMax = 0;

    void Show() override;
    void CloseDialog() override;

private:
    void OnCreated() override;
    void OnStarted() override { Show(); }
    void SetupGauge();
    void ClickHander(CustomizationName name);
};
}
