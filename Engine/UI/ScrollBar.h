// The track beside a list that scrolls up and down. Its handle shows where the list stands, and can be dragged.
#pragma once

#include "Engine/UI/ScrollView.h"

namespace Lanternfold
{
class ScrollBar : public Component, public DragListener
{
public:
    Ref<ScrollView> View;
    // A child of this object.
    Node Handle;

    void OnDrag(const PointerEvent& pointer) override;

protected:
    void OnCreated() override;

private:
    void OnLateFrame() override;
};
}
