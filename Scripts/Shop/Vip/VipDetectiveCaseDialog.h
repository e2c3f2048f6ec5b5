// A VIP's daily case. It opens by itself on one prize, which is the player's when the animation has ended.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"
#include "Scripts/UI/Rewards/UIAward.h"

#include <map>

namespace Lanternfold
{
class VipDetectiveCaseDialog : public Singleton<VipDetectiveCaseDialog, Dialog>
{
public:
    Ref<SimpleAnimationComponent> Anim;
    std::map<GameResourceName, Node> GameResourceObjects;
    Template<UIAward> UIAwardTemplate;
    // When the prize has been given. A listener takes over the top bar's backdrop, which then stays up.
    Event<> TutorialCloseEvent;

    void Show() override;
    void CloseDialog() override;
    // The animation calls it as the prize appears.
    void ItemHandler(Vec2 worldPosition);

private:
    Routine OpenCase();
    void ForwardHandler();

    GameResourceConfig _Config;
};
}
