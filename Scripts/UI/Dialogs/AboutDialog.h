// A tooltip beside the thing that it explains. A tap closes it.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"

namespace Lanternfold
{
class AboutDialog : public Singleton<AboutDialog, DialogAnimated>
{
public:
    Ref<Label> Caption;
    // The bubble.
    Node RT;

    using DialogAnimated::Show;
    // The bubble grows away from the point `anchor` of `rt`, `gap` units off.
    void Show(std::string text, Node rt, Vec2 anchor, float gap);
    void OnClose();

protected:
    void OnCreated() override;

private:
    void KeepOnScreen();
};
}
