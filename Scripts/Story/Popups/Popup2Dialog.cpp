/*
 * Steps through frames and their captions on a timer, without input. `_Index` names the frame,
 * `_SubIndex` its caption, and `_State` the phase that OnFrame times with `_Timer`. After the last
 * phase NextCaption moves on, until no frame is left and the fade-out calls Finish.
 */
#include "Scripts/Story/Popups/Popup2Dialog.h"

#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Audio/Music.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"

namespace Lanternfold
{
void Popup2Dialog::Show(const PopupConfig& config)
{
    Dialog::Show();
    Music::Instance->PlayMainMenu(true);
    // Only the address is kept, so the PopupDesc that owns the config must outlive this window.
    _Config = &config;
    SetupCaption();
    BlackDialog::FadeIn();
}

void Popup2Dialog::SetupCaption()
{
    const bool newPicture = _SubIndex == 0;
    if (newPicture)
    {
        Picture->Picture = Frame().Picture;
        Picture->Owner()->SetActive(bool(Picture->Picture));
        Picture->Owner()->Position = {0, Frame().OffsetY};
        Picture->SetNativeSize();
    }
    const std::string& id = Frame().Captions[_SubIndex].ID;
    Caption->SetText(id.empty() ? "" : EpisodeLocalization::GetPopup(id));
    Fade(0, newPicture);
}

void Popup2Dialog::OnFrame()
{
    // Past the last frame, this keeps Frame() from reading beyond the list while the screen fades
    // out.
    if (_Index == _Config->Frames.size())
        return;
    _Timer += Time::Delta();
    switch (_State)
    {
    case State::Delay:
        Advance(_Config->DelayTimer, State::Appear);
        break;
    case State::Appear:
        Fade(Advance(_Config->AppearTimer, State::Show), _SubIndex == 0);
        break;
    case State::Show:
        Advance(Frame().Captions[_SubIndex].Value, State::Dissapear);
        break;
    case State::Dissapear:
        Fade(1 - Advance(_Config->DisappearTimer, State::Delay), IsLastCaption());
        // Advance has just switched to Delay, so the caption is fully faded and the next can take
        // its place.
        if (_State == State::Delay)
            NextCaption();
        break;
    }
}

float Popup2Dialog::Advance(float seconds, State next)
{
    // After 0.2 of 0.5 seconds the result is 0.4; a length of 0 never reaches the division.
    if (_Timer < seconds)
        return _Timer / seconds;
    _State = next;
    _Timer = 0;
    return 1;
}

void Popup2Dialog::Fade(float alpha, bool withPicture)
{
    Caption->Owner()->Alpha = alpha;
    if (withPicture)
        Picture->Owner()->Alpha = alpha;
}

void Popup2Dialog::NextCaption()
{
    if (IsLastCaption())
    {
        ++_Index;
        _SubIndex = 0;
    }
    else
        ++_SubIndex;

    if (_Index < _Config->Frames.size())
        SetupCaption();
    else
        BlackDialog::FadeOut({this, &Popup2Dialog::Finish});
}

void Popup2Dialog::Finish()
{
    GameAPI::Instance->WindowCompleted(WindowType::Popup);
    ClosePopup();
}
}
