// The hint packs on offer when a play has run out of hints. Getting any closes the top bar, and the play goes on.
#pragma once

#include "Scripts/Shop/Products/PurchaseFlow.h"
#include "Scripts/UI/TopBar/BasePanel.h"

namespace Lanternfold
{
class UIHintButton;

class HintPanel : public BasePanel
{
public:
    std::vector<Ref<UIHintButton>> HintButtons;

    void Show() override;
    void CloseDialog() override;

private:
    void BuyProductHandler(const std::string& productID);
    void GiveProduct();

    PurchaseFlow _Purchase{{.FailureOK = StringName::OK}};
    std::string _ProductID;
};
}
