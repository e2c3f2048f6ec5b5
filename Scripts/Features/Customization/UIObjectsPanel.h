// Lists the objects of one spot, to buy and to choose among.
#pragma once

#include "Scripts/Features/Customization/UIObjectPanel.h"
#include "Scripts/Features/Customization/UIRoomPopup.h"

namespace Lanternfold
{
class UIObjectsPanel : public UIRoomPopup
{
public:
    // As many as a spot may have objects.
    std::vector<Ref<UIObjectPanel>> Panels;
    // With the group's id and the object's.
    Callback<int, int> BuyEvent;
    Callback<int, int> SelectEvent;

    void Show(int groupID);

private:
    void OnCreated() override;
    void Setup() override;
    void BuyHandler(int objectID) { BuyEvent(GroupID, objectID); }
    void SelectHandler(int objectID);
};
}
