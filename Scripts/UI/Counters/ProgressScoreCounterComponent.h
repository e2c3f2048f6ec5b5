// "40 / 100" on a bar that is filled to match; both count to a new value together.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/UI/Counters/CountingValue.h"

namespace Lanternfold
{
class ProgressScoreCounterComponent : public Component
{
public:
    Ref<Image> ProgressBar;
    Ref<Lanternfold::Label> Label;

    void Setup(int score, int maxScore);
    void Setup(int oldScore, int targetScore, int maxScore, float time);
    // A full bar with a word on it in place of the numbers.
    void SetupFull(std::string caption);

private:
    void OnFrame() override;
    void Refresh();

    CountingValue _Score;
    int _MaxScore = 0;
};
}
