// A button that is on or off. Toggles that share a group are a choice of one.
#pragma once

#include "Engine/UI/Button.h"

namespace Lanternfold
{
class Toggle : public Button
{
public:
    Event<bool> ChangedEvent;
    // Active exactly while the toggle is on.
    Node Check;
    // Any object above all the toggles of the group.
    Node Group;

    bool IsOn() const { return _On; }
    void SetOn(bool on, bool notify = true);

    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnCreated() override;

private:
    bool _On = false;
};
}
