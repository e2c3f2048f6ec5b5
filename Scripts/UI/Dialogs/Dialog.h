// A screen or a window: shown by activating its object, hidden by deactivating it. There is no stack of dialogs. Each
// visible one looks at the back key itself, front first, and the first that starts to close shields the rest.
#pragma once

#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
class Transition;

class Dialog : public Component
{
public:
    // For subclasses to raise when they have finished hiding.
    Event<> HidedEvent;
    // The back key does nothing for a dialog that the tutorial drives.
    bool TutorialMode = false;

    // A closing that is under way is finished first.
    virtual void Show();
    virtual void Hide();
    // What the back key does.
    virtual void CloseDialog() {}

    bool IsVisible() const { return Owner()->IsActive(); }
    bool IsClosing() const;
    // Ends a closing that is under way now, with everything that its end brings.
    void FinishClosing();

protected:
    // Play the clip with input blocked, then call `ended`. However they are repeated, reversed or cut short by
    // deactivation, the block is given back exactly once.
    void PlayOpening(Ref<SimpleAnimationComponent> anim, Action ended = {});
    void PlayClosing(Ref<SimpleAnimationComponent> anim, Action ended);
    // The usual end of a closing: deactivates the object and raises HidedEvent.
    void HideAndNotify();

    void OnCreated() override;
    // Checks the back key; an override calls it to keep that.
    void OnFrame() override;

private:
    friend class StartHidden;

    Ref<Transition> _Transition;
    bool _WasShown = false;
};

// Hides the dialog on its object as the scene starts, right after the dialog's own start step and before those of the
// screens that may want to show it.
class StartHidden : public Component
{
public:
    explicit StartHidden(Ref<Dialog> dialog);

protected:
    void OnStarted() override;
    void OnDisabled() override { _Dialog = nullptr; }

private:
    Ref<Dialog> _Dialog;
};
}
