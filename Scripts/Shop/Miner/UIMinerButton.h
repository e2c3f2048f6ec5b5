// The miner on the map: an offer, marked while it is on sale, or a mine at work with the time to its next diamonds.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"

#include <array>

namespace Lanternfold
{
class UIMinerButton : public Component
{
public:
    Node Sale;
    Ref<Label> TimerCaption;
    Node GetPanel;
    Ref<Image> Icon;
    // On offer, and at work.
    std::array<Sprite, 2> Icons;

    void Setup();
    void OnClick();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
}
