// Offers the VIP subscription. A new member's first detective case follows as soon as the window has closed.
#pragma once

#include "Scripts/Shop/Products/OfferDialog.h"
#include "Scripts/Shop/Products/PurchaseFlow.h"
#include "Scripts/UI/Widgets/CaptionComponent.h"

#include <map>

namespace Lanternfold
{
class UIPlayerBar;

class VipSubscriptionDialog : public Singleton<VipSubscriptionDialog, OfferDialog>
{
public:
    static constexpr std::size_t SubscriptionProductIndex = 1;
    static constexpr const char* ColorStartTag = "<#feda00>";

    Ref<Label> VipSubscriptionEnergy;
    Ref<Label> VipSubscriptionDetectiveCase;
    Ref<Label> VipSubscriptionTrialDescription;
    std::map<GameResourceName, Ref<CaptionComponent>> GameResourceCaption;
    Ref<UIPlayerBar> PlayerBar;
    // Once the window has closed: whether the case follows.
    Event<bool> TutorialCloseEvent;

    void Show() override;
    void OnSubscription();
    void OnInfo();

protected:
    void BackwardEndedHandler() override;

private:
    void Localize();
    void SetupPrizes();
    void GiveSubscription();

    PurchaseFlow _Purchase;
    bool _GiveCase = false;
};
}
