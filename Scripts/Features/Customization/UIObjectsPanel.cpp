/*
 * Spreads a group's objects over a fixed set of panels and adds the group's id to the events they
 * send.
 */
#include "Scripts/Features/Customization/UIObjectsPanel.h"

namespace Lanternfold
{
void UIObjectsPanel::OnCreated()
{
    for (const auto& panel : Panels)
    {
        panel->BuyEvent = {this, &UIObjectsPanel::BuyHandler};
        panel->SelectEvent = {this, &UIObjectsPanel::SelectHandler};
    }
}

void UIObjectsPanel::Show(int groupID)
{
    GroupID = groupID;
    Appear();
}

void UIObjectsPanel::Setup()
{
    std::size_t used = 0;
    // Other item types are skipped without leaving a gap. More objects than panels would make at()
    // throw.
    for (const CustomizationItemConfig& item : Config().Items)
        if (item.ItemType == CustomizationItemType::Object)
            Panels.at(used++)->Setup(item, Progress());
    for (std::size_t index = 0; index < Panels.size(); ++index)
        Panels[index]->Owner()->SetActive(index < used);
}

void UIObjectsPanel::SelectHandler(int objectID)
{
    SelectEvent(GroupID, objectID);
    // Drawn again after the event, so that the marks follow whatever choice its handler has
    // stored.
    Setup();
}
}
