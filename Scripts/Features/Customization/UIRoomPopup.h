// Something that pops up over one spot of a room: an action button, or the panel that it opens. Input is blocked while
// it comes and goes.
#pragma once

#include "Scripts/Features/Customization/CustomizationData.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
class UIRoomPopup : public Component
{
public:
    Ref<SimpleAnimationComponent> Anim;
    int GroupID = -1;

    void Hide();
    bool IsOpenFor(int groupID) const { return Owner()->IsActive() && GroupID == groupID; }

protected:
    void Appear();
    // Runs as it appears, and again when a lootbox unlocks an object while it is shown.
    virtual void Setup() = 0;

    // The spot, in the active room.
    const CustomizationGroupConfig& Config() const;
    const CustomizationGroupData& Progress() const;

private:
    void OnDisabled() override { StopListening(); }
    void StopListening();
};
}
