// The breather before each stage of a run: the five cards, a magnifier on the one reached, and the time left. It ticks
// off the stage just won and starts the next by itself.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class UILocationPreview;

class DailyChallengeProgressDialog : public Dialog
{
public:
    // On the magnifier; its clip moves it on by one card.
    Ref<SimpleAnimationComponent> MagnifierAnim;
    std::vector<Ref<UILocationPreview>> LocationPreviews;
    Ref<Label> Timer;

    void Show() override;

private:
    void OnStarted() override { Show(); }

    Routine Advance();
    static void StartStage();
};
}
