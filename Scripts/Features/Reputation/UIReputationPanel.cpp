/*
 * Opens the tooltip at a given point and keeps its bar and caption in step with the reputation
 * while it is enabled. The caption texts are written once for each opening, and a change of
 * reputation only picks which of them shows.
 */
#include "Scripts/Features/Reputation/UIReputationPanel.h"

#include "Engine/Core/Strings.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void UIReputationPanel::Show(Vec2 worldPosition)
{
    WindowRT->SetWorldPosition(worldPosition);
    // The bonuses are read anew here, because the remote settings can change them between two
    // openings.
    UpdateCaptions();
    Setup();
    Profile::ReputationChangedEvent.RemoveAllOf(this);
    Profile::ReputationChangedEvent.Add(this, [this](float) { Setup(); });
    DialogAnimated::Show();
}

void UIReputationPanel::OnFullscreen()
{
    Sound::Play(SoundName::Click);
    Close();
}

void UIReputationPanel::OnDisabled()
{
    Profile::ReputationChangedEvent.RemoveAllOf(this);
}

void UIReputationPanel::UpdateCaptions()
{
    for (int mood = 0; mood < ReputationConfig::MoodCount; ++mood)
    {
        const float bonus = DataBase::MetagameConfig().ReputationConfig.CoinBonus.at(mood);
        // A negative bonus brings its own minus, so only a positive one needs a sign added. Zero
        // stays bare.
        Captions[mood]->SetText(Format("{0}{1}{2}%", UIOptions::CoinTag, bonus > 0 ? "+" : "", bonus));
    }
}

void UIReputationPanel::Setup()
{
    Progress->FillAmount = Profile::Reputation() / 100;
    for (int mood = 0; mood < ReputationConfig::MoodCount; ++mood)
        Captions[mood]->Owner()->SetActive(mood == Profile::GetReputationIndex());
}
}
