/*
 * Turns one card over by a single clip played both ways; _Front, set before the clip starts, tells
 * the shared end handler which way it went.
 */
#include "Scripts/Play/Modes/GameCardsCard.h"

#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void GameCardsCard::OnCreated()
{
    Anim->ForwardEndedEvent.Add(this, &GameCardsCard::OnCompleteRotation);
    Anim->BackwardEndedEvent.Add(this, &GameCardsCard::OnCompleteRotation);
}

void GameCardsCard::Show(int index, Sprite sprite)
{
    Index = index;
    Icon->Picture = std::move(sprite);
    Anim->JumpToStart();
}

void GameCardsCard::OnClick()
{
    Sound::Play(SoundName::Card);
    // Stays off until the card lies face down again, so a second tap cannot restart the turn.
    Button->SetInteractable(false);
    ClickEvent(this);
    Owner()->BringToFront();
    _Front = true;
    Anim->PlayForward();
}

void GameCardsCard::TurnToBack()
{
    Sound::Play(SoundName::Card);
    Owner()->BringToFront();
    _Front = false;
    Anim->PlayBackward();
}

void GameCardsCard::OnCompleteRotation()
{
    if (_Front)
        RotatedFrontEvent(this);
    else
        Button->SetInteractable(true);
}
}
