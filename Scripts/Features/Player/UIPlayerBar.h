// A strip with the player's portrait, level and experience, as the top bar has them.
#pragma once

#include "Scripts/UI/Counters/ProgressScoreCounterComponent.h"

namespace Lanternfold
{
class UIPlayerBar : public Component
{
public:
    Ref<Image> Avatar;
    Ref<Label> Level;
    Ref<ProgressScoreCounterComponent> Experience;

    void Setup();
};
}
