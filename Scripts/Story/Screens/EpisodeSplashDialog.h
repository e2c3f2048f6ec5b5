// The end of a case: its file on the desk, a stamp across it, and then a button to go on.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class EpisodeSplashDialog : public Singleton<EpisodeSplashDialog, Dialog>
{
public:
    Ref<Image> Back;
    Ref<Label> Caption;
    Node ContinueButton;
    // On the stamp, which it brings down.
    Ref<Animation> ClosedAnim;

    using Dialog::Show;
    void Show(const std::vector<std::string>& parameters);
    void OnClose();

private:
    Routine Stamp();
    void Finish();
};
}
