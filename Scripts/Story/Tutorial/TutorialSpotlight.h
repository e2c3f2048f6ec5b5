// A step that darkens the screen around one thing and says a few words about it. The light follows its target, and the
// bubble keeps clear of the light.
#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Text/Label.h"
#include "Scripts/Story/Tutorial/TutorialBase.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"
#include "Scripts/UI/Dialogs/InputHold.h"
#include "Scripts/UI/Widgets/CustomImage.h"

namespace Lanternfold
{
class TutorialSpotlight : public TutorialBase, public PointerListener
{
public:
    // A rectangle of the canvas, asked for in every frame.
    using Target = std::function<Rect()>;

    Ref<SimpleAnimationComponent> Anim;
    Ref<Label> Caption;
    Ref<Lanternfold::CustomImage> CustomImage;
    Node BubbleRT;
    // Points at what is to be tapped.
    Node Hand;
    // Takes every tap of a step that only explains, and tells the player so.
    Node TapCatcher;
    Node TapHint;
    // What the bubble goes beside the light rather than cover, where there is room.
    std::vector<Node> KeepClear;

    void Setup() override;
    void OnPointerClick(const PointerEvent& pointer) final;
    bool AcceptsTaps() const override { return TapCatcher->IsActive(); }

protected:
    static Target Around(Node object);
    // Around all of them that are active.
    static Target Around(std::vector<Node> objects);

    // A tap anywhere ends the step.
    void Explain(const char* captionID, Target target = {});
    // Only the target takes taps. The hand points at its middle, or at `control`.
    void PointAt(const char* captionID, Target target, Target control = {});
    // Nothing is darkened and nothing blocked. The bubble stands at the top of the area.
    void Advise(const char* captionID, Target area);
    // Fades the step out with input blocked. Without `then`, that finishes it.
    void Leave(Action then = {});
    void FinishAfter(float seconds);
    virtual void OnClick(const PointerEvent&) { Leave(); }

    void OnCreated() override { _Hold = Owner()->Add<InputHold>(); }

    Ref<InputHold> _Hold;

private:
    void OnLateFrame() override { Follow(); }
    void Appear(const char* captionID, Target target, Target control);
    void Follow();
    void PlaceBubble(const Rect& light);
    Routine WaitAndFinish(float seconds);

    Target _Target;
    Target _Control;
    std::optional<Rect> _Light;
};
}
