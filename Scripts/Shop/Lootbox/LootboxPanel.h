// Opens a lootbox in front of the player. It raises HidedEvent once the box is empty and the panel has gone.
#pragma once

#include "Scripts/UI/TopBar/BasePanel.h"

namespace Lanternfold
{
class LootboxPanel : public BasePanel
{
public:
    using BasePanel::Show;
    // `source` names where the box came from, for analytics; `black` puts a backdrop of its own behind it.
    virtual void Show(const std::string& /*id*/, const std::string& /*source*/, bool /*black*/) { BasePanel::Show(); }
    // Whether there is art for that kind of box.
    virtual bool HasLayout(const std::string& /*id*/) const { return false; }
};
}
