// While the story waits for a clue, one of these two leads to it: into its location, or into the episode's minigame.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UIClueButton : public Component
{
public:
    void Show();
    void OnClick();
};

class UIMinigameButton : public Component
{
public:
    void Show();
    void OnClick();
};
}
