// The way to the next episode, on the map from the moment that the active one is finished.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UICaseButton : public Component
{
public:
    // Calls the player over once nothing is missing.
    Node Arrow;
    // The tutorial has an arrow of its own.
    bool TutorialMode = false;
    Event<> TutorialClickEvent;

    void Show();
    void OnClick();
};
}
