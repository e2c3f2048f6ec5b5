#include "Scripts/Story/Conversation/UIBubble.h"

namespace Lanternfold
{
void UIBubble::SetName(std::string name)
{
    Name->Owner()->Parent()->SetActive(!name.empty());
    Name->SetText(std::move(name));
}

void UIBubble::Show(Action callback, std::string text)
{
    Owner()->SetActive(true);
    Message->SetText(std::move(text));
    Await(Anim->ForwardEndedEvent, std::move(callback));
    Anim->PlayForward();
}

// Gone is gone: a bubble that has shrunk away takes no more room on the screen, where the tutorial would light it.
void UIBubble::Hide(Action callback)
{
    Await(Anim->BackwardEndedEvent, {this, [this, callback = std::move(callback)] {
                                         Owner()->SetActive(false);
                                         callback();
                                     }});
    Anim->PlayBackward();
}

void UIBubble::Await(Event<>& ended, Action callback)
{
    Anim->ForwardEndedEvent.Clear();
    Anim->BackwardEndedEvent.Clear();
    ended.Set(this, &UIBubble::EndedHandler);
    _Callback = std::move(callback);
}

void UIBubble::EndedHandler()
{
    Anim->ForwardEndedEvent.Clear();
    Anim->BackwardEndedEvent.Clear();
    std::exchange(_Callback, nullptr)();
}
}
