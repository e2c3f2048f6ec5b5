// A bubble beside one of the map's buttons, on the side that has room. A tap anywhere closes it.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"

namespace Lanternfold
{
class ButtonTooltip : public DialogAnimated
{
public:
    Ref<Label> Caption;
    Node WindowRT;

    void OnFullscreen()
    {
        Sound::Play(SoundName::Click);
        Close();
    }

protected:
    void ShowAt(Vec2 worldPosition)
    {
        DialogAnimated::Show();
        WindowRT->SetPivot(worldPosition.x > 0 ? Anchor::Right : Anchor::Left)->SetWorldPosition(worldPosition);
    }
};
}
