// An action button on a spot of the room. The one that moves the room forward has an arrow; those that only change an
// object are faint.
#pragma once

#include "Engine/UI/Button.h"
#include "Scripts/Features/Customization/UIRoomPopup.h"

namespace Lanternfold
{
class UICustomizationButton : public UIRoomPopup
{
public:
    enum class ButtonName
    {
        Clean,
        Repair,
        NewObject,
        Change
    };
    BOOST_DESCRIBE_NESTED_ENUM(ButtonName, Clean, Repair, NewObject, Change)

    Node Face;
    Ref<Image> Icon;
    // By ButtonName.
    std::array<Sprite, 4> Sprites;
    Node Arrow;
    // Says that a lootbox has unlocked an object here.
    Node Premium;
    // In use; otherwise it waits in the editor's pool.
    bool Active = false;
    Callback<Ref<UICustomizationButton>> OnClickEvent;
    Event<> TutorialClickedEvent;

    ButtonName Name() const { return _Name; }
    bool OffersObjects() const { return _Name == ButtonName::NewObject || _Name == ButtonName::Change; }

    void Show(int groupID, ButtonName name);
    void OnClick();

private:
    void Setup() override;

    ButtonName _Name = ButtonName::Clean;
};
}
