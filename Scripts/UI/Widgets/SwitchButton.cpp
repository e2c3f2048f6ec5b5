#include "Scripts/UI/Widgets/SwitchButton.h"

namespace Lanternfold
{
void SwitchButton::OnCreated()
{
    if (Button)
    {
        _NotChecked = Button->Target->Picture;
        _NotCheckedSpriteState = Button->Sprites;
    }
    SetChecked(_IsChecked);
}

void SwitchButton::SetChecked(bool value)
{
    _IsChecked = value;
    // Before the creation step the off look is not known yet; that step applies the value.
    if (Button && _NotChecked)
    {
        Button->Target->Picture = value ? Checked : _NotChecked;
        Button->Sprites = value ? CheckedSpriteState : _NotCheckedSpriteState;
        Button->RefreshLook();
    }
    if (Check)
        Check->SetActive(value);
}
}
