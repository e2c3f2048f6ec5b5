// One stage of the daily challenge as a card: where it is played, in which mode, and whether it is done.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
struct LocationGameIntanceConfig;

class UILocationPreview : public Component
{
public:
    static constexpr Color CompletedColor{0.314f, 0.314f, 0.314f, 1};

    Ref<Image> Preview;
    Node FlashlightIcon;
    Ref<Image> MecanicIcon;
    Node Check;
    // Ticks the card off before the player's eyes.
    Ref<SimpleAnimationComponent> CompleteAnim;
    // By LocationGameType.
    std::vector<Sprite> MecanicIcons;
    // A game of cards has no location to show.
    Sprite GameCardsPreview;

    void Setup(const LocationGameIntanceConfig& config, bool completed);
};
}
