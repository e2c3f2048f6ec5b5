// The base of the lobby's offer windows. They follow clocks that may end the offer at any moment, so closing one that
// is closing or hidden does nothing.
#pragma once

#include "Scripts/UI/Dialogs/DialogAnimated.h"
#include "Scripts/UI/Dialogs/InputHold.h"
#include "Scripts/UI/Rewards/UIAward.h"

namespace Lanternfold
{
class OfferDialog : public DialogAnimated
{
public:
    Template<UIAward> UIAwardTemplate;

    void Close() override;
    void CloseDialog() override { OnClose(); }
    virtual void OnClose();

protected:
    void OnCreated() override;

    // In front of the window, and it outlasts it.
    Ref<UIAward> SpawnAward(Node from);
    // Input stays blocked while the player watches the award.
    void CloseAfter(float seconds);
    InputHold& Hold() { return *_Hold; }

private:
    Routine CloseLater(float seconds);

    Ref<InputHold> _Hold;
};
}
