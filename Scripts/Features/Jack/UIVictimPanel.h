// A victim's photo in the case file.
#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
class UIVictimPanel : public Component
{
public:
    // The key of the victim's text.
    std::string ID;
    // Where the tooltip attaches, and how far off.
    Vec2 Anchor{1, 1};
    float Gap = 10;
    Event<const UIVictimPanel&> OnClickEvent;

    void OnClick()
    {
        Sound::Play(SoundName::Click);
        OnClickEvent.Raise(*this);
    }
};
}
