// The detective's phone. It rings in the middle of the screen, slides aside when the call is taken and counts its time.
#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Media/Audio.h"
#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/Story/Conversation/MessageConfig.h"
#include "Scripts/UI/Dialogs/InputHold.h"

namespace Lanternfold
{
class UIPhone : public Component
{
public:
    enum class State
    {
        CallIn,
        CallOut,
        Moving,
        Speaking,
        Hang,
        Idle
    };

    // Where the other party's bubble goes.
    Vec2 BubblePos{0};
    Ref<Image> Photo;
    Ref<Label> Name;
    Ref<Label> Timer;
    Node PanelTwoButtons;
    // The green key of the two, which only a call coming in has: who makes a call can only hang up.
    Node AnswerKey;
    Node PanelOneButton;
    Ref<AudioSource> Audio;
    // These two go by State.
    std::array<std::string, 2> Clips;
    std::array<float, 3> StateLength{4, 4, 1.5f};
    // The shaking of an incoming call.
    Ref<Animation> Anim;
    // Over the photo, once the call is under way.
    Node Button;

    void Show(const MessageConfig& config);
    // Calls back when the phone has reached its place.
    void Call(Action callback);
    // Cuts the ringing short.
    void Skip();
    void Hang();
    bool IsCalling() const { return Owner()->IsActive() && (_State == State::CallIn || _State == State::CallOut); }

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnEndMove();
    float LengthOfState() const { return StateLength.at(std::size_t(_State)); }

    Ref<InputHold> _Hold;
    Vec2 _Pos{0};
    Action _Callback;
    MessageDialogType _DialogType = MessageDialogType::PhoneCallIn;
    float _Timer = 0;
    State _State = State::Idle;
};
}
