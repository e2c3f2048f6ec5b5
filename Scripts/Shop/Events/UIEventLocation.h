// One step on an event's map: its number and its award, and a tick once it is won.
#pragma once

#include "Engine/Text/Label.h"

namespace Lanternfold
{
class UIEventLocation : public Component
{
public:
    Node Check;
    Node Gray;
    Ref<Label> Number;
    Ref<Label> Award;

    void Setup(int index, bool completed);
};
}
