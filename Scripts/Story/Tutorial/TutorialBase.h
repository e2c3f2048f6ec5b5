// One step of the tutorial. Whatever it hooks into or locks is let go when it ends, however it ends.
#pragma once

#include "Scripts/Story/Tutorial/TutorialName.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class TutorialBase : public Component
{
public:
    // Asked for as soon as this one is finished.
    std::optional<TutorialName> Next;

    // Puts the step away.
    virtual void Setup();
    virtual void Show() = 0;
    // Finishes the step.
    void Hide();

protected:
    // Ends the step without counting it; its screen will ask again.
    void Decline();
    // The screen ignores the back key while the step runs.
    void Lock(Ref<Dialog> screen);
    // Plays a conversation of the tutorial's own.
    void Converse(const std::string& dialogID, Action then);

    // Hears the event once.
    template <class... Args, class Handler>
    void Hook(Event<Args...>& event, Handler handler)
    {
        Referable* hook = _Hooks.emplace_back(std::make_unique<Referable>()).get();
        event.Add(hook, [this, hook, handler](Args... args) {
            std::erase_if(_Hooks, [hook](const auto& each) { return each.get() == hook; });
            if constexpr (std::invocable<Handler, Args...>)
                handler(args...);
            else
                handler();
        });
    }

private:
    std::vector<std::unique_ptr<Referable>> _Hooks;
    Ref<Dialog> _Locked;
};
}
