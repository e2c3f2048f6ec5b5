// One object that a spot can hold: for sale, locked until a lootbox brings it, or bought and ready to be chosen.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/Features/Customization/CustomizationData.h"

namespace Lanternfold
{
class UIObjectPanel : public Component
{
public:
    Ref<Image> Icon;
    Ref<Label> TimerCost;
    // Until it is bought.
    Node ItemPanel;
    Node CostPanel;
    Ref<Label> Cost;
    Ref<Label> BuyCaption;
    Node PremiumPanel;
    Node PremiumText;
    // From then on.
    Node HasItemPanel;
    Node SelectedItem;
    Node DeselectedItem;

    // With the object's id.
    Callback<int> BuyEvent;
    Callback<int> SelectEvent;

    void Setup(const CustomizationItemConfig& item, const CustomizationGroupData& progress);
    void OnBuy();
    void OnSelect();

private:
    int _ObjectID = 0;
};
}
