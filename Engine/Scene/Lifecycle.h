// The engine's bookkeeping of objects: which component is due for which step. Games do not call this.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class Lifecycle
{
public:
    static void Build(const std::function<void()>& build);
    static void ObjectAdded(Object& object);
    static void ComponentAdded(Object& object, Component& component);
    // Brings the enable and disable steps in line after a switch or a move.
    static void RefreshActivity(Object& object);
    static void Refresh(Component& component);
    static void DestroyLater(Object& object);
    static void DestroyNow(Object& object);
    static void OrderChanged();
    static void LayoutChanged();
    static void Layout(Object& object, bool inactiveToo);

    static void RunStarts();
    static void RunFrameSteps();
    static void RunLateSteps();
    static void RunLayout();
    static void RunDestructions();
    static void NotifyPaused(bool paused);
    static void NotifyQuit();

    // Logs what `step` throws, naming the component.
    template <class Step>
    static void Guard(const Component& component, const Step& step)
    {
        try
        {
            step();
        }
        catch (const std::exception& failure)
        {
            Report(component, failure);
        }
    }
    static void Guard(std::string_view what, const std::function<void()>& step);

private:
    static void Report(const Component& component, const std::exception& failure);
    static void Call(Component& component, void (Component::*step)());
    static void Broadcast(void (Component::*step)());
    static void FinishBuild();
    static void SpreadActivity(Object& object, std::vector<Ref<Component>>& changed);
    static void GatherSteppers();
    static void GatherSteppers(const Object& object);
};
}
