// A button with an on and an off look. It does not flip itself: its owner handles the tap and sets the look.
#pragma once

#include "Engine/UI/Button.h"

namespace Lanternfold
{
class SwitchButton : public Component
{
public:
    // The button as it is built is the off look.
    Ref<Lanternfold::Button> Button;
    Sprite Checked;
    SpriteState CheckedSpriteState;
    // An optional mark, active exactly while on.
    Node Check;

    bool IsChecked() const { return _IsChecked; }
    void SetChecked(bool value);

protected:
    void OnCreated() override;

private:
    bool _IsChecked = false;
    Sprite _NotChecked;
    SpriteState _NotCheckedSpriteState;
};
}
