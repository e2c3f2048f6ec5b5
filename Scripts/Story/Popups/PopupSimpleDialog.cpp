/*
 * Shows a list of frames one tap at a time. `_State` is the index of the current frame, and
 * reaching the list's size marks the popup as over. SetupFrame rebuilds the picture, texts and
 * animated object for each frame, while OnFrame runs two timers, one that blocks taps and one that
 * brings up NextCaption. The last tap fades out into Finish.
 */
#include "Scripts/Story/Popups/PopupSimpleDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"

namespace Lanternfold
{
void PopupSimpleDialog::OnCreated()
{
    Dialog::OnCreated();
    if (IsDuplicate())
        Log::Error("PopupSimpleDialog already exists");
}

void PopupSimpleDialog::Show(const PopupConfig& config)
{
    Dialog::Show();
    _Config = &config;
    _State = 0;
    SetupFrame();
    BackImage->Setup(config.Back);
    // The first frame's animated object waits for the fade-in; later ones are started by OnNext.
    BlackDialog::FadeIn({this, &PopupSimpleDialog::StartAnimatedObject});
}

void PopupSimpleDialog::SetupFrame()
{
    const PopupRecordDesc& frame = _Config->FrameList[_State];
    if (_State == 0 || frame.Picture != _Config->FrameList[_State - 1].Picture)
        PictureAnim->Play();
    Picture->Picture = frame.Picture;
    Caption->SetText(GetText(frame.ID));
    CaptionPanel->SetActive(!frame.ID.empty());

    if (_Print)
        _Print->Owner()->DestroyNow();
    if (!frame.Print.ID.empty())
    {
        _Print = Instantiate([&](Node picture) { return PrintTemplate(picture, frame.Print); }, Picture->Owner());
        _Print->SetText(GetText(frame.Print.ID));
    }

    SetupAnimatedObject(frame);
    _Timer = NextCaptionTime;
    NextCaption->SetActive(false);
}

void PopupSimpleDialog::SetupAnimatedObject(const PopupRecordDesc& frame)
{
    if (_PrevAnimatedObject)
        _PrevAnimatedObject->Owner()->DestroyNow();
    _PrevAnimatedObject = nullptr;
    // Cleared first, so a frame with no animated object, or with an unknown name, does not block
    // taps.
    _DisabledTimer = 0;
    if (frame.AnimatedPrefab.empty())
        return;
    const auto prefab = AnimatedPrefabs.find(frame.AnimatedPrefab);
    if (prefab == AnimatedPrefabs.end())
        return Log::Error("Animated object not found: {0}", frame.AnimatedPrefab);
    _PrevAnimatedObject = Instantiate(prefab->second, Owner());
    _DisabledTimer = frame.AnimatedTime;
}

void PopupSimpleDialog::StartAnimatedObject()
{
    if (_PrevAnimatedObject)
        _PrevAnimatedObject->Play();
}

std::string PopupSimpleDialog::GetText(const std::string& id) const
{
    return id.empty() ? "" : GetStoryText(_Config->LocalizationType, id, EpisodeLocalization::GetPopup);
}

void PopupSimpleDialog::OnFrame()
{
    // The timers run one after the other: an AnimatedTime of 2 and a NextCaptionTime of 3 bring
    // NextCaption up after about 5 seconds.
    if (_DisabledTimer > 0)
        _DisabledTimer -= Time::Delta();
    else if ((_Timer -= Time::Delta()) <= 0)
        NextCaption->SetActive(true);
}

void PopupSimpleDialog::OnNext()
{
    if (_DisabledTimer > 0 || _State == _Config->FrameList.size())
        return;
    Sound::Play(SoundName::Click);
    if (++_State < _Config->FrameList.size())
    {
        SetupFrame();
        return StartAnimatedObject();
    }
    // OnFrame goes on during the fade, and a spent timer would switch NextCaption back on.
    _Timer = NextCaptionTime;
    NextCaption->SetActive(false);
    BlackDialog::FadeOut({this, &PopupSimpleDialog::Finish});
}

void PopupSimpleDialog::Finish()
{
    // `_Config` has to be read before ClosePopup, which destroys the node that owns it.
    if (_Config->LocalizationType == LocalizationType::Episode)
        GameAPI::Instance->WindowCompleted(WindowType::Popup);
    else
        HidedEvent.Raise();
    ClosePopup();
}
}
