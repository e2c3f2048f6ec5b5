// A flag with a piece of news, which slides in at the side of the screen, stays a moment and slides out.
#pragma once

#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
class UIFlagPanel : public Component
{
public:
    Ref<SimpleAnimationComponent> Anim;
    float ShowTime = 3;

    // The callback gets the id when the flag has gone, and may show it again.
    void Show(int id, Callback<int> hidedCallback);

protected:
    void OnCreated() override;

private:
    Routine Stay();
    void BackwardEndedHandler();

    int _ID = 0;
    Callback<int> _HidedCallback;
};
}
