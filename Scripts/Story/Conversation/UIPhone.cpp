/*
 * Runs a call as a chain of states: Show leaves the phone Idle, Call starts the ringing, Skip
 * begins the slide and OnEndMove starts the talk and calls back. Skip comes from a tap or, through
 * OnFrame, from the end of the ringing time. _Timer measures first the ringing and then the talk.
 */
#include "Scripts/Story/Conversation/UIPhone.h"

#include "Engine/Animation/Tween.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
namespace
{
Sprite PhotoOf(const MessageCharacterConfig& party)
{
    // A picture given by the conversation goes before the character's usual one; with neither, the
    // photo is empty.
    if (!party.PhonePicture.empty())
        return party.PhonePicture;
    const EpisodeCharacterConfig* character = EpisodeScriptConfig::Instance->GetCharacter(party.ID);
    return character ? Sprite(character->DefaultPhonePicture) : Sprite();
}
}

void UIPhone::OnCreated()
{
    // The place from the layout is where the slide ends; Show moves only x to the middle.
    _Pos = Owner()->LocalPosition();
    _Hold = Owner()->Add<InputHold>();
}

void UIPhone::Show(const MessageConfig& config)
{
    Tween::Stop(Owner());
    Owner()->SetActive(true);
    Owner()->SetLocalPosition({0, _Pos.y});
    PanelTwoButtons->SetActive(true);
    AnswerKey->SetActive(config.DialogType == MessageDialogType::PhoneCallIn);
    PanelOneButton->SetActive(false);
    Button->SetActive(false);
    Photo->Picture = PhotoOf(config.LeftCharacter);
    Name->SetText(EpisodeLocalization::GetCharacterPhoneName(config.LeftCharacter.ID));
    Timer->SetText("");
    _DialogType = config.DialogType;
    _State = State::Idle;
}

void UIPhone::Call(Action callback)
{
    _Callback = std::move(callback);
    _Timer = 0;
    _State = _DialogType == MessageDialogType::PhoneCallIn ? State::CallIn : State::CallOut;
    if (_State == State::CallIn)
        Anim->Play();
    Audio->Path = Clips.at(std::size_t(_State));
    // With sound off the phone rings silently, but for just as long.
    if (Profile::Sound())
        Audio->Play();
}

void UIPhone::OnFrame()
{
    _Timer += Time::Delta();
    // IsCalling is tested first because StateLength has no entry for Speaking, Hang or Idle, and
    // at() would throw.
    if (IsCalling() && _Timer >= LengthOfState())
        Skip();
    else if (_State == State::Speaking && _DialogType != MessageDialogType::PhoneCallOutUnavailable)
        Timer->SetText(Utils::TimeToStringMS(_Timer));
}

void UIPhone::Skip()
{
    if (!IsCalling())
        return;
    // Set before LengthOfState is read: with the default lengths the slide takes 1.5 seconds, not
    // the 4 of the ringing.
    _State = State::Moving;
    Audio->Stop();
    Anim->Stop();
    Anim->DefaultState()->Source.Sample(0);
    _Hold->Take();
    Tween::LocalPosition(
        Owner(), _Pos, {.Seconds = LengthOfState(), .Shape = Ease::OutExpo, .Completed = {this, &UIPhone::OnEndMove}});
}

void UIPhone::OnEndMove()
{
    _Hold->Release();
    _Timer = 0;
    _State = State::Speaking;
    Button->SetActive(true);
    PanelTwoButtons->SetActive(false);
    PanelOneButton->SetActive(true);
    // The callback is emptied before it runs, so it is called once for each Call.
    std::exchange(_Callback, nullptr)();
}

void UIPhone::Hang()
{
    // Leaving Speaking stops OnFrame from updating the time, so the last value stays on the
    // screen.
    _State = State::Hang;
    Audio->Stop();
}
}
