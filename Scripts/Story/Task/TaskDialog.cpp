/*
 * Fills a task card, shows it and closes it behind a fade. Both Show() overloads meet in Open(),
 * and both endings, OnClose() and a task that was not found, meet in Finish(). _Type is shared by
 * them: it picks the source of the text and tells Finish() whether the story is waiting for a
 * report.
 */
#include "Scripts/Story/Task/TaskDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void TaskDialog::Show(const std::vector<std::string>& parameters)
{
    Open(EpisodeScriptConfig::Instance->GetTask(parameters.at(1)), LocalizationType::Episode);
}

void TaskDialog::Show(const TaskConfig* taskConfig, LocalizationType localizationType)
{
    TopDialog::Instance->Hide();
    Open(taskConfig, localizationType);
}

void TaskDialog::Open(const TaskConfig* taskConfig, LocalizationType localizationType)
{
    // Set before the null test, because Finish() reads it.
    _Type = localizationType;
    if (!taskConfig)
        return Finish();
    Dialog::Show();
    Fill(*taskConfig);
    BlackDialog::FadeIn();
}

void TaskDialog::Fill(const TaskConfig& task)
{
    if (_Type == LocalizationType::Metagame)
        Log::Error("Not supported {0}", _Type);
    else
        Description->SetText(GetStoryText(_Type, task.ID, EpisodeLocalization::GetTask));

    Image->Picture = task.Picture;
    Photo->SetActive(bool(Image->Picture));
    // Fits the picture into PhotoRoom undistorted: in a room of 400 by 300, a picture of 800 by
    // 400 is scaled by min(0.5, 0.75) to 400 by 200. The test keeps a side of zero out of the
    // division.
    if (const Vec2 size = Image->Picture.NativeSize(); size.x > 0 && size.y > 0)
        Photo->SetSize(size * std::min(PhotoRoom.x / size.x, PhotoRoom.y / size.y));
    Back->Setup(task.Back);
}

void TaskDialog::OnClose()
{
    Sound::Play(SoundName::Click);
    BlackDialog::FadeOut({this, &TaskDialog::Finish});
}

void TaskDialog::Finish()
{
    // A listener may open the next task.
    const bool fromStory = _Type == LocalizationType::Episode;
    Hide();
    if (fromStory)
        GameAPI::Instance->WindowCompleted(WindowType::Task);
}
}
