/*
 * Draws the reputation as a filled bar, a tint, a face and a caption, and redraws them all
 * whenever the reputation changes.
 */
#include "Scripts/Features/Reputation/UIReputationButton.h"

#include "Engine/Core/Numbers.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
void UIReputationButton::Show()
{
    // A second Show without a disable between would otherwise subscribe twice.
    Profile::ReputationChangedEvent.RemoveAllOf(this);
    Profile::ReputationChangedEvent.Add(this, [this](float) { Setup(); });
    Setup();
}

void UIReputationButton::OnDisabled()
{
    Profile::ReputationChangedEvent.RemoveAllOf(this);
}

void UIReputationButton::Setup()
{
    const int current = Profile::GetReputationIndex();
    // The reputation is a percentage and the fill a share, so 75 fills 0.75.
    Progress->FillAmount = Profile::Reputation() / 100;
    Progress->Tint = ProgressColors.at(current);
    for (int mood = 0; mood < ReputationConfig::MoodCount; ++mood)
        Smiles[mood]->SetActive(mood == current);
    Caption->SetText(ToFixedText(Profile::Reputation(), 0) + "%");
}
}
