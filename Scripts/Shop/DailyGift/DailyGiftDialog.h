// The gift calendar, a week of five days at a time. Taking the last of its 25 gifts also opens a gold lootbox.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"

namespace Lanternfold
{
class UIDayGiftCard;

class DailyGiftDialog : public Singleton<DailyGiftDialog, DialogAnimated>
{
public:
    Ref<Image> Progress;
    Ref<Label> ProgressCaption;
    Node GetButton;
    std::vector<Ref<UIDayGiftCard>> Days;

    void Show() override;
    void CloseDialog() override;
    void OnGet();

private:
    void BackwardEndedHandler() override;

    void SetProgress(int days);
    Routine CloseAfterAward();

    bool _GiveLootbox = false;
};
}
