/*
 * Moves components through creation, enabling, start, frame steps and destruction, with the
 * pending work queued in one static State. A build collects objects and components, and its
 * outermost end lays them out, creates them and hands them to Refresh, which queues first starts.
 * RunStarts empties that queue, and the frame and late steps walk lists that are rebuilt from the
 * tree when the order has changed. Destroyed objects wait in the graveyard until RunDestructions,
 * which keeps the raw pointers in those lists valid during the steps.
 */
#include "Engine/Scene/Lifecycle.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunReset.h"
#include "Engine/Scene/SceneManager.h"

namespace Lanternfold
{
namespace
{
struct Books
{
    // Builds may nest; the creation steps wait until this is back at 0.
    int BuildDepth = 0;
    std::vector<Node> Built;
    std::vector<Ref<Component>> ToCreate;
    std::vector<Ref<Component>> ToStart;
    std::vector<Node> ToDestroy;
    // Destroyed objects keep their memory to the end of the frame: one of their own methods may still be running.
    std::vector<std::unique_ptr<Object>> Graveyard;
    // Raw pointers, valid because RunDestructions sets OrderChanged whenever it frees objects, so
    // both lists are rebuilt before their next use.
    std::vector<Component*> Steppers;
    std::vector<Component*> LateSteppers;
    bool OrderChanged = false;
    bool LayoutChanged = false;
};

Books State;
const RunReset Reset([] { State = {}; });
}

void Lifecycle::Report(const Component& component, const std::exception& failure)
{
    Log::Error("{0} on {1}: {2}", TypeName(typeid(component)), component._Owner->Path(), failure.what());
}

void Lifecycle::Guard(std::string_view what, const std::function<void()>& step)
{
    try
    {
        step();
    }
    catch (const std::exception& failure)
    {
        Log::Error("{0}: {1}", what, failure.what());
    }
}

void Lifecycle::Call(Component& component, void (Component::*step)())
{
    Guard(component, [&] { (component.*step)(); });
}

void Lifecycle::Build(const std::function<void()>& build)
{
    ++State.BuildDepth;
    try
    {
        build();
    }
    catch (...)
    {
        // A failed build must still lower the depth, or no later build would ever finish. What it
        // had added so far gets its creation steps.
        FinishBuild();
        throw;
    }
    FinishBuild();
}

void Lifecycle::FinishBuild()
{
    if (--State.BuildDepth > 0)
        return;
    // Taking the lists first lets a creation step build something itself: that inner build fills
    // and finishes fresh lists.
    const auto components = std::exchange(State.ToCreate, {});
    std::set<const Object*> built;
    // Lays out the topmost new objects, each with its whole subtree. If A was added and then B
    // below it, A is laid out and B is skipped because its parent is in the set; B still enters
    // the set, so its own children are skipped too.
    for (const Node& object : std::exchange(State.Built, {}))
        if (object && built.insert(object.Get()).second && !built.contains(object->_Parent))
            Layout(*object, true);

    // No component counts as created until all these steps have run, so a switch made in one of
    // them cannot bring on OnEnabled early. The references are tested each time because a step may
    // destroy a later component.
    for (const auto& component : components)
        if (component)
            Call(*component, &Component::OnCreated);
    for (const auto& component : components)
        if (component)
            component->_Created = true;
    for (const auto& component : components)
        if (component)
            Refresh(*component);
}

void Lifecycle::ObjectAdded(Object& object)
{
    State.LayoutChanged = true;
    if (State.BuildDepth > 0)
        State.Built.emplace_back(&object);
}

void Lifecycle::ComponentAdded(Object& object, Component& component)
{
    State.LayoutChanged = true;
    component._Owner = &object;
    // Comes before the creation step can run, so a Singleton's Instance is already set there.
    component.OnAttached();
    // Outside a build this is a build of its own and the creation step runs at once; inside one it
    // joins the outer list.
    Build([&] { State.ToCreate.emplace_back(&component); });
}

void Lifecycle::SpreadActivity(Object& object, std::vector<Ref<Component>>& changed)
{
    // Activity is derived from the object's own switch and its parent's state, so the walk can
    // stop where the result stays the same. Components are collected instead of called, as their
    // steps could change the tree under the walk.
    const bool active = object._ActiveSelf && !object._Dying && (!object._Parent || object._Parent->_Active);
    if (active == object._Active)
        return;
    object._Active = active;
    for (const auto& component : object._Components)
    {
        if (!active)
            component->StopAllRoutines();
        changed.emplace_back(component.get());
    }
    for (const auto& child : object._Children)
        SpreadActivity(*child, changed);
}

void Lifecycle::RefreshActivity(Object& object)
{
    State.LayoutChanged = true;
    std::vector<Ref<Component>> changed;
    SpreadActivity(object, changed);
    // Refresh looks at the state afresh, so a component that an earlier step switched back gets no
    // outdated call.
    for (const auto& component : changed)
        if (component)
            Refresh(*component);
}

void Lifecycle::Refresh(Component& component)
{
    const bool running = component._Created && component._Enabled && component._Owner->_Active;
    if (running == component._Running)
        return;
    // Stored before the call, so that a switch made inside the step is compared with the new
    // state.
    component._Running = running;
    State.OrderChanged = true;
    // May queue a component twice if it is switched off and on before its start; RunStarts lets
    // the first entry win.
    if (running && !component._Started)
        State.ToStart.emplace_back(&component);
    Call(component, running ? &Component::OnEnabled : &Component::OnDisabled);
}

void Lifecycle::DestroyLater(Object& object)
{
    State.ToDestroy.emplace_back(&object);
}

void Lifecycle::DestroyNow(Object& object)
{
    // An object below a dying one goes down with it, and a second call on the same object ends
    // here.
    for (const Object* above = &object; above; above = above->_Parent)
        if (above->_Dying)
            return;
    object._Dying = true;
    // Dying makes the subtree inactive, so the disable steps run before the destruction steps.
    RefreshActivity(object);
    for (const auto& component : object.GetAllBelow<Component>())
        if (component && component->_Created)
            Call(*component, &Component::OnDestroyed);

    // Lives end after all destruction steps, so those can still reach one another through
    // references.
    object.Walk([](const Object& each) {
        for (const auto& component : each._Components)
            component->EndLife();
        const_cast<Object&>(each).EndLife();
    });
    // An object without a parent stays with whoever owns it.
    if (object._Parent)
        State.Graveyard.push_back(object.Detach());
}

void Lifecycle::OrderChanged()
{
    State.OrderChanged = State.LayoutChanged = true;
}

void Lifecycle::LayoutChanged()
{
    State.LayoutChanged = true;
}

void Lifecycle::Layout(Object& object, bool inactiveToo)
{
    const auto arrange = [&object] {
        for (const auto& component : object._Components)
            if (component->_Enabled)
                component->OnLayout();
    };
    arrange();
    for (const auto& child : object._Children)
        if (inactiveToo || child->_ActiveSelf)
            Layout(*child, inactiveToo);
    if (!object._Children.empty())
        arrange();
}

void Lifecycle::RunStarts()
{
    // Start steps may enable or build further components, whose starts then run in the same call.
    while (!State.ToStart.empty())
    {
        auto due = std::exchange(State.ToStart, {});
        // The sort reads StartOrder through the references, so dead ones must go first. Orders 5,
        // -1, 5 become -1 and then the two 5s as queued.
        std::erase(due, nullptr);
        std::ranges::stable_sort(due, {}, [](const Ref<Component>& component) { return component->StartOrder; });
        // A component that is not running now leaves the queue unstarted; Refresh queues it again
        // when it is next enabled.
        for (const auto& component : due)
            if (component && component->_Running && !std::exchange(component->_Started, true))
            {
                State.OrderChanged = true;
                Call(*component, &Component::OnStarted);
            }
    }
}

void Lifecycle::GatherSteppers(const Object& object)
{
    // Children go before their parent and the last child first: with children A and B under P the
    // order is B, A, P.
    for (const auto& child : object._Children | std::views::reverse)
        if (child->_Active)
            GatherSteppers(*child);
    for (const auto& component : object._Components)
    {
        if (!component->_Running || !component->_Started)
            continue;
        if (component->_WantsFrame)
            State.Steppers.push_back(component.get());
        if (component->_WantsLateFrame)
            State.LateSteppers.push_back(component.get());
    }
}

void Lifecycle::GatherSteppers()
{
    // Must precede the test, since a start sets OrderChanged.
    RunStarts();
    if (!std::exchange(State.OrderChanged, false))
        return;
    State.Steppers.clear();
    State.LateSteppers.clear();
    GatherSteppers(*SceneManager::World());
}

void Lifecycle::RunFrameSteps()
{
    GatherSteppers();
    // An earlier step may have disabled or destroyed this one, hence the test.
    for (Component* component : State.Steppers)
        if (component->_Running)
            Call(*component, &Component::OnFrame);
    std::erase_if(State.Steppers, [](const Component* component) { return !component->_WantsFrame; });
}

void Lifecycle::RunLateSteps()
{
    GatherSteppers();
    for (Component* component : State.LateSteppers)
        if (component->_Running)
            Call(*component, &Component::OnLateFrame);
    std::erase_if(State.LateSteppers, [](const Component* component) { return !component->_WantsLateFrame; });
}

void Lifecycle::RunLayout()
{
    if (!State.LayoutChanged)
        return;
    Layout(*SceneManager::World(), false);
    // Cleared after the pass, so changes made by the layout steps themselves do not ask for
    // another one.
    State.LayoutChanged = false;
}

void Lifecycle::RunDestructions()
{
    // Destruction steps may queue more objects, so this repeats until none are left.
    while (!State.ToDestroy.empty())
        for (const Node& object : std::exchange(State.ToDestroy, {}))
            if (object)
                DestroyNow(*object);
    if (!State.Graveyard.empty())
    {
        State.OrderChanged = true;
        std::exchange(State.Graveyard, {});
    }
}

void Lifecycle::Broadcast(void (Component::*step)())
{
    for (const auto& component : SceneManager::World()->GetAllBelow<Component>())
        if (component && component->_Running)
            Call(*component, step);
}

void Lifecycle::NotifyPaused(bool paused)
{
    Broadcast(paused ? &Component::OnApplicationPaused : &Component::OnApplicationResumed);
}

void Lifecycle::NotifyQuit()
{
    Broadcast(&Component::OnApplicationQuit);
}
}
