// What every scene with an interface has in common: a canvas whose input the UIManager can block, the layers to build
// on, and in front of them the flying rewards, the tooltip, the fade, the busy indicator and the message box.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold::Kit
{
// From back to front. Within a layer, what is built later is in front.
struct Stage
{
    Node Canvas;
    // Full screens and the play's HUD.
    Node Screens;
    // Windows that leave the top bar in reach.
    Node Windows;
    // For BuildTopBar: the bar and its panels.
    Node TopBar;
    // Windows that cover the top bar.
    Node Popups;
    // The tutorial's spotlight and speech.
    Node Tutorial;
};

Stage BuildStage(Node sceneRoot);
}
