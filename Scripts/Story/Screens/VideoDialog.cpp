/*
 * Counts the time since the window opened and then reveals the skip button; a tap only asks
 * GameAPI to stop the video.
 */
#include "Scripts/Story/Screens/VideoDialog.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"

namespace Lanternfold
{
void VideoDialog::Show()
{
    Dialog::Show();
    Button->SetActive(false);
    // The window is reused, so the count starts afresh for each video.
    _Timer = 0;
    BlackDialog::Instance->Hide();
}

void VideoDialog::OnFrame()
{
    _Timer += Time::Delta();
    if (_Timer > DataBase::MetagameConfig().SkipVideoTime)
        Button->SetActive(true);
}

void VideoDialog::OnSkip()
{
    Sound::Play(SoundName::Click);
    GameAPI::Instance->StopVideo();
}
}
