/*
 * Dresses one button for the action it offers on a spot, and passes clicks on with the button
 * itself as the argument.
 */
#include "Scripts/Features/Customization/UICustomizationButton.h"

#include "Engine/Core/Numbers.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void UICustomizationButton::Show(int groupID, ButtonName name)
{
    GroupID = groupID;
    Active = true;
    _Name = name;
    // Several spots can offer Change at once, so the id tells them apart, as in Change3.
    Owner()->Name = EnumName(name) + (name == ButtonName::Change ? ToText(groupID) : "");
    Appear();
}

void UICustomizationButton::Setup()
{
    Icon->Picture = Sprites.at(std::size_t(_Name));
    Arrow->SetActive(_Name != ButtonName::Change);
    Face->Alpha = _Name == ButtonName::Change ? 0.5f : 1;
    Premium->SetActive(OffersObjects() && !Progress().AvailablePremiumIDs.empty());
}

void UICustomizationButton::OnClick()
{
    Sound::Play(SoundName::Click);
    TutorialClickedEvent.Raise();
    OnClickEvent(this);
}
}
