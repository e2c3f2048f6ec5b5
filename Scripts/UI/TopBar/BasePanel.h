// The base of the panels that the top bar shows one at a time. It slides in and out, raises HidedEvent when it has gone
// (the bar relies on that), and hands over what the player buys in it.
#pragma once

#include "Scripts/UI/Dialogs/Dialog.h"
#include "Scripts/UI/Rewards/UIAward.h"

namespace Lanternfold
{
class LootboxInterlude;
struct ProductConfig;

class BasePanel : public Dialog
{
public:
    Ref<SimpleAnimationComponent> Anim;
    Template<UIAward> UIAwardTemplate;
    // Closing this panel leaves the bar itself up.
    bool OnlyHidePanelOnClose = false;

    void Show() override;
    void Hide() override;

    // In front of all the panels.
    Ref<UIAward> SpawnAward(Vec2 worldPosition);
    void GiveGameResources(const ProductConfig& product);
    // The panel slides away, the box is opened and the panel comes back. A box that cannot be shown is granted unseen.
    void GiveLootbox(const std::string& id, const std::string& source);

protected:
    void OnFrame() override;

private:
    Ref<LootboxInterlude> _Interlude;
};
}
