// A piece of behaviour on an object. The engine calls its steps; an exception out of one is logged with the
// component's name and the game goes on.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"

namespace Lanternfold
{
class Graphic;

class Component : public Referable
{
public:
    // Start steps that are due together run in rising order, and in the order of building within one.
    int StartOrder = 0;

    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component() = default;

    Node Owner() const { return _Owner; }

    // A disabled component gets no steps and draws nothing; its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _Enabled; }
    // Enabled, on an active object.
    bool IsRunning() const { return _Running; }

    // Runs at once to its first wait. It stops when the object is deactivated or destroyed, and does not start on an
    // inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_RoutineEpoch; }

    virtual const Graphic* AsGraphic() const { return nullptr; }

protected:
    // Once, as soon as the scene or template is built and wired, active or not.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before the first per-frame step, after the creation steps of all scenes loaded in the frame.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationPaused() {}
    virtual void OnApplicationResumed() {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class RoutineScheduler;

    // The front-most object steps first, so it is the first to see the back key. A component that overrides neither
    // drops out of the frame after one call; that is why the defaults are not for subclasses to call.
    virtual void OnFrame() { _WantsFrame = false; }
    virtual void OnLateFrame() { _WantsLateFrame = false; }
    virtual void OnAttached() {}
    // Called on the way down the tree, and again on the way up.
    virtual void OnLayout() {}

    Object* _Owner = nullptr;
    int _RoutineEpoch = 0;
    bool _Enabled = true;
    bool _Created = false;
    bool _Running = false;
    bool _Started = false;
    bool _WantsFrame = true;
    bool _WantsLateFrame = true;
};

// Gives a component class its static Instance, which is set before any creation step of its scene runs and reads as
// empty once the object is gone:
//
//     class TopDialog : public Singleton<TopDialog, Dialog>
template <class T, class Base = Component>
class Singleton : public Base
{
public:
    static inline Ref<T> Instance;

    using Base::Base;

protected:
    // Another one was the Instance when this one took its place.
    bool IsDuplicate() const { return _Duplicate; }

private:
    void OnAttached() override
    {
        _Duplicate = bool(Instance);
        Instance = static_cast<T*>(this);
    }

    bool _Duplicate = false;
};

// Runs `build` as one piece: the components that it adds get their creation steps when it returns.
void Build(const std::function<void()>& build);

// A template is a function that builds something under a parent and returns it.
template <class T>
using Template = std::function<Ref<T>(Node parent)>;

template <class Builder>
auto Instantiate(const Builder& builder, Node parent)
{
    decltype(builder(parent)) built;
    Build([&] { built = builder(parent); });
    return built;
}
}
