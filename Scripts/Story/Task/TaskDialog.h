// The card that tells the player what to do next. The story's own tasks report to it; those of the tutorial and the
// events only raise HidedEvent.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/Story/LocalizationType.h"
#include "Scripts/Story/Task/TaskConfig.h"
#include "Scripts/UI/Adaptation/UIBackImage.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class TaskDialog : public Singleton<TaskDialog, Dialog>
{
public:
    Ref<Label> Description;
    Ref<Lanternfold::Image> Image;
    // The mount of the picture, which takes its proportions.
    Node Photo;
    Vec2 PhotoRoom{0};
    Ref<UIBackImage> Back;

    using Dialog::Show;
    void Show(const std::vector<std::string>& parameters);
    // A task that its lookup did not find is over at once.
    void Show(const TaskConfig* taskConfig, LocalizationType localizationType);
    void Hide() override { HideAndNotify(); }
    void OnClose();

private:
    void Open(const TaskConfig* taskConfig, LocalizationType localizationType);
    void Fill(const TaskConfig& task);
    void Finish();

    LocalizationType _Type = LocalizationType::Episode;
};
}
