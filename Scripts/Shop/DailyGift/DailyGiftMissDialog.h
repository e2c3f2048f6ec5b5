// Kate's consolation for a gift that was left lying for a day or more. Taking it restarts the wait for that same gift.
#pragma once

#include "Scripts/Shop/DailyGift/DailyGiftConfig.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"
#include "Scripts/UI/Widgets/CaptionComponent.h"

namespace Lanternfold
{
class DailyGiftMissDialog : public Singleton<DailyGiftMissDialog, DialogAnimated>
{
public:
    // By GameResourceType; each is on the object that also holds the picture.
    std::vector<Ref<CaptionComponent>> GameResourceCount;

    using DialogAnimated::Show;
    void Show(const DailyGiftMissConfig* config);
    void CloseDialog() override;
    void OnGetAward();

private:
    void BackwardEndedHandler() override { HideAndNotify(); }

    DailyGiftMissConfig _Config;
};
}
