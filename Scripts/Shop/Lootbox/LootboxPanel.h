// Opens a lootbox in front of the player, who takes its contents a tap at a time. It raises HidedEvent once the box is
// empty and the panel has gone. Whatever cuts an opening short, the player gets what was still in the box.
#pragma once

#include "Scripts/Shop/Lootbox/OpenLootbox.h"
#include "Scripts/UI/TopBar/BasePanel.h"

namespace Lanternfold
{
class InputHold;
class LootboxLayout;

class LootboxPanel : public BasePanel
{
public:
    std::vector<Ref<LootboxLayout>> Layouts;
    Ref<SimpleAnimationComponent> BlackAnim;
    Event<> CustomizationCardGivenEvent;

    using BasePanel::Show;
    // `source` names where the box came from, for analytics; `black` puts a backdrop of its own behind it. A box that
    // cannot be opened is logged, and HidedEvent follows in the next frame.
    virtual void Show(const std::string& id, const std::string& source, bool black);
    void Hide() override;
    // The back key reaches nothing behind an open box.
    void CloseDialog() override;
    // Whether there is art for that kind of box.
    virtual bool HasLayout(const std::string& id) const { return bool(FindLayout(id)); }

    void OnTake(LootboxElement element);
    void OnTakeAny();

protected:
    void OnCreated() override;
    void OnDisabled() override { GiveRemaining(); }
    void OnApplicationQuit() override { GiveRemaining(); }

private:
    Ref<LootboxLayout> FindLayout(const std::string& id) const;
    void Reveal();
    void ShowAward(LootboxElement element, Vec2 position);
    Routine CloseAfterAward();
    void GiveRemaining();

    bool _Black = false;
    Ref<LootboxLayout> _Layout;
    std::optional<OpenLootbox> _Box;
    Ref<InputHold> _Hold;
};
}
