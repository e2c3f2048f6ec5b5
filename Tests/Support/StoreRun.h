// A game whose store screens are played by taps, with the test store behind them.
#pragma once

#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Tests/Support/ShellRun.h"

namespace Lanternfold
{
class StoreRun : public ShellRun
{
public:
    using ShellRun::ShellRun;

    void Click(std::string_view control)
    {
        EXPECT_TRUE(TapControl(control)) << control;
        Settle();
    }

    void PressBack()
    {
        Back();
        Settle();
    }

    // Answers the store's sheet, and waits for whatever follows.
    void Pay()
    {
        Click("Foot/Buy");
        Wait(3);
    }

    // Taps the control and turns the store down: the player is told, and has the screen back.
    void Cancel(std::string_view control)
    {
        const bool boughtBefore = Profile::SaleData().MadeAnyPurchase;
        Click(control);
        Click("Foot/Close");
        EXPECT_TRUE(Shows("The purchase was not completed."));
        EXPECT_EQ(Profile::SaleData().MadeAnyPurchase, boughtBefore);
        DismissMessage();
        EXPECT_FALSE(UIManager::Blocked());
    }

    void DismissMessage()
    {
        EXPECT_TRUE(Tap(MessageBoxDialog::Instance->OkButton));
        Settle();
    }
};
}
