// What lies over a story video: after a moment, a button to skip it.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class VideoDialog : public Singleton<VideoDialog, Dialog>
{
public:
    Node Button;

    void Show() override;
    void OnSkip();

private:
    void OnFrame() override;

    float _Timer = 0;
};
}
