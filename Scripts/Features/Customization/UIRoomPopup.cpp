/*
 * Brings a popup in and out, and keeps its contents current by listening for customization cards
 * while it is shown. Derived classes set GroupID before Appear, since Setup may look up the spot
 * through it.
 */
#include "Scripts/Features/Customization/UIRoomPopup.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/UI/Dialogs/Transition.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void UIRoomPopup::Appear()
{
    Owner()->SetActive(true);
    Setup();
    // Appear can run on a popup that is already open; removing the old listener first keeps Setup
    // from being called twice per card.
    StopListening();
    TopDialog::Instance->LootboxPanel->CustomizationCardGivenEvent.Add(this, &UIRoomPopup::Setup);
    Owner()->GetOrAdd<Transition>()->Play(Anim, Transition::Direction::Forward, {});
}

void UIRoomPopup::Hide()
{
    if (!Owner()->IsActive())
        return;
    StopListening();
    Owner()->GetOrAdd<Transition>()->Play(Anim, Transition::Direction::Backward,
                                          {this, [this] { Owner()->SetActive(false); }});
}

void UIRoomPopup::StopListening()
{
    if (TopDialog::Instance && TopDialog::Instance->LootboxPanel)
        TopDialog::Instance->LootboxPanel->CustomizationCardGivenEvent.RemoveAllOf(this);
}

const CustomizationGroupConfig& UIRoomPopup::Config() const
{
    const CustomizationName room = Profile::CustomizationData().Active;
    // Group ids start at 1 and the list at 0, so group 3 is at index 2. The initial GroupID of -1
    // is not valid here.
    return DataBase::MetagameConfig().GetCustomizationLocation(room).Groups.at(GroupID - 1);
}

const CustomizationGroupData& UIRoomPopup::Progress() const
{
    return Profile::CustomizationData().ActiveLocation().Groups.at(GroupID - 1);
}
}
