// Where the player gets energy: foods to eat or buy, the cake's time of free play, and the bigger bar.
#pragma once

#include "Scripts/Shop/Products/PurchaseFlow.h"
#include "Scripts/UI/TopBar/BasePanel.h"

namespace Lanternfold
{
class UICakeButton;
class UIExtendedEnergyButton;
class UIFoodButton;

class EnergyPanel : public Singleton<EnergyPanel, BasePanel>
{
public:
    std::vector<Ref<UIFoodButton>> FoodButtons;
    Ref<UICakeButton> CakeButton;
    Ref<UIExtendedEnergyButton> ExtendedEnergyButton;

    void Show() override;
    void Hide() override;
    void CloseDialog() override;

protected:
    void OnCreated() override;

private:
    void BuyHandler(const std::string& productID);
    void Give();

    PurchaseFlow _Purchase{{.Trace = "EnergyPanel"}};
    std::string _ProductID;
};
}
