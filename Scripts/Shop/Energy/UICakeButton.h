// The cake fills the energy bar and makes every play free for a while. While one runs, the button sells the next.
#pragma once

#include "Scripts/UI/Widgets/AutoscaleText.h"

namespace Lanternfold
{
class UICakeButton : public Component
{
public:
    std::string ProductID;
    Ref<Label> Count;
    Ref<Label> Description;
    // One of these two faces is shown; the price is written on the second.
    Node UsePanel;
    Node CostPanel;
    Ref<AutoscaleText> Cost;
    Callback<const std::string&> BuyEvent;

    void Show();
    bool IsBuyMode() const;
    void OnClick();

protected:
    void OnCreated() override;
};
}
