// The tooltip under the top bar's badge counter, which says what badges are for.
#pragma once

#include "Scripts/UI/TopBar/BasePanel.h"

namespace Lanternfold
{
class BadgePanel : public BasePanel
{
public:
    // Where the tooltip points.
    Node Anchor;
    Node WindowRT;

    void Show() override;
    void CloseDialog() override;
};
}
