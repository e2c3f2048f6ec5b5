// The full pig bank. While there is time the player can buy its contents; breaking it instead has to be confirmed on a
// second page. Once the time is up, breaking it is all that is left.
#pragma once

#include "Scripts/Shop/Products/OfferDialog.h"
#include "Scripts/Shop/Products/PurchaseFlow.h"

namespace Lanternfold
{
class PigBankFullDialog : public Singleton<PigBankFullDialog, OfferDialog>
{
public:
    std::string PigBankProductID;
    Ref<Label> Title;

    Ref<SimpleAnimationComponent> Page1Anim;
    Node HappyPig;
    // The pig that breaks; its object is where the diamonds fly from.
    Ref<SimpleAnimationComponent> Broke1Anim;
    Ref<Label> Description1;
    Node BuyButton;
    Ref<Label> BuyCaption2;
    Ref<Label> BuyDiscount;
    Ref<Label> BreakCaption2;

    Ref<SimpleAnimationComponent> Page2Anim;
    Ref<SimpleAnimationComponent> Broke2Anim;
    Ref<Label> Description2;
    Ref<Label> ConfirmBreakCaption2;

    void Show() override;
    // The back key does nothing here.
    void CloseDialog() override { Input::ConsumeBack(); }

    void OnBuy();
    void OnBreak();
    void OnConfirmBreak();

private:
    void Localize();
    Routine AskToConfirm();
    Routine Break(Ref<SimpleAnimationComponent> pig);
    void Give();

    PurchaseFlow _Purchase{{.Trace = "PigBankFullDialog", .JustBought = true}};
    bool _NoTime = false;
};
}
