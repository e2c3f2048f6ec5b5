// A speech bubble. It pops up with a phrase and shrinks away again, and calls back at the end of either.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
class UIBubble : public Component
{
public:
    // From the speaker's mouth to the bubble.
    Vec2 Offset{0};
    Ref<SimpleAnimationComponent> Anim;
    Ref<Label> Message;
    // The speaker's name, on a plate that is its parent. Not every bubble has one.
    Ref<Label> Name;

    void SetPosition(Vec2 position) { Owner()->Position = position + Offset; }
    void SetName(std::string name);
    // Either one drops the callback of the other, if that is still under way.
    void Show(Action callback, std::string text);
    void Hide(Action callback = {});

private:
    void Await(Event<>& ended, Action callback);
    void EndedHandler();

    Action _Callback;
};
}
