// The break in a purchase during which its lootboxes are opened, one after the other, while the panel that sold them is
// out of the way. They are paid for, so any that cannot be shown are granted unseen.
#pragma once

#include "Scripts/UI/Animation/SimpleAnimationComponent.h"
#include "Scripts/UI/Dialogs/InputHold.h"

#include <deque>

namespace Lanternfold
{
class LootboxInterlude : public InputHold
{
public:
    // The slide of the panel.
    explicit LootboxInterlude(Ref<SimpleAnimationComponent> anim) : _Anim(std::move(anim)) {}

    void Add(std::string id, std::string source);
    bool IsUnderWay() const { return _Routine.IsRunning(); }
    // Grants the boxes that are still waiting, and leaves the panel where it is.
    void Abandon();

protected:
    void OnDisabled() override { Abandon(); }
    void OnApplicationQuit() override { Abandon(); }

private:
    struct Box
    {
        std::string ID;
        std::string Source;
    };

    Routine Run();
    Routine OpenNext();

    Ref<SimpleAnimationComponent> _Anim;
    std::deque<Box> _Waiting;
    RoutineHandle _Routine;
};
}
