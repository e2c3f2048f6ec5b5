// What the story's windows have in common.
#pragma once

#include "Scenes/Kit/Kit.h"
#include "Scripts/UI/Adaptation/UIBackImage.h"

namespace Lanternfold
{
class PopupDesc;
struct PopupConfig;

// A picture of Content/Art/StoryWindows.
Sprite StoryArt(std::string_view name, Insets border = {});
// Covers the screen with the place of the scene, lit from 0 to 1, and keeps taps from what is behind.
Ref<UIBackImage> Scenery(Node parent, float light);
// An invisible button named "Next" over the whole screen.
Kit::Piece<Button> TapAnywhere(Node parent);
// "Tap to continue", on the lower edge.
Node NextHint(Node parent);
Kit::Piece<Button> SkipButton(Node parent);

void BuildTask(Node parent);
void BuildEpisodeSplash(Node parent);
void BuildFullscreenText(Node parent);
void BuildResearch(Node parent);
Ref<PopupDesc> BuildPopup(Node parent, const PopupConfig& config);
}
