// One of the four things that a quest needs: ticked off when it is held, and to be tapped while it is missing.
#pragma once

#include "Engine/UI/Button.h"

namespace Lanternfold
{
class UIInventoryButton : public Component
{
public:
    Ref<Image> Icon;
    Ref<Lanternfold::Button> Button;
    Node Check;
    Node Magnifier;
    Event<int> ClickEvent;
    Event<> OnTutorialClickEvent;

    void Setup(int itemID);
    bool HaveItem() const { return _HaveItem; }
    void OnClick();

private:
    int _ItemID = 0;
    bool _HaveItem = false;
};
}
