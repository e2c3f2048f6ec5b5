// What the two windows after a time-out have in common: both sell more seconds for diamonds.
#pragma once

#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
class TimeOutDialog : public DialogAnimated
{
public:
    virtual void OnClose() = 0;
    void CloseDialog() override { OnClose(); }

protected:
    // Short of diamonds it opens the shop instead, and the window stays.
    void BuySeconds(SoundName boughtSound);
    static void OpenPanel(TopDialog::PanelType panel);
    bool HasBoughtSeconds() const { return _Bought; }
    void BackwardEndedHandler() override;

private:
    bool _Bought = false;
};
}
