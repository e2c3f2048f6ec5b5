// Lines alone on the screen that say where and when we are. Each stays for a while, or until it is tapped.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class FullscreenTextDialog : public Singleton<FullscreenTextDialog, Dialog>
{
public:
    Ref<Label> Caption;
    Ref<SimpleAnimationComponent> Anim;
    float WaitTime = 5;

    using Dialog::Show;
    // The window's name, then the texts' keys.
    void Show(const std::vector<std::string>& parameters);
    void OnNext();

private:
    void OnFrame() override;
    void ShowCurrent();
    void Next();

    std::vector<std::string> _Messages;
    std::size_t _Current = 0;
    float _Timer = 0;
};
}
