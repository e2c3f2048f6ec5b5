/*
 * Draws text and bar from one counting value, again in each frame that moves it.
 */
#include "Scripts/UI/Counters/ProgressScoreCounterComponent.h"

#include "Engine/Core/Strings.h"

namespace Lanternfold
{
void ProgressScoreCounterComponent::Setup(int score, int maxScore)
{
    _Score.Set(score);
    _MaxScore = maxScore;
    Refresh();
}

void ProgressScoreCounterComponent::Setup(int oldScore, int targetScore, int maxScore, float time)
{
    Setup(oldScore, maxScore);
    _Score.CountTo(targetScore, time);
}

void ProgressScoreCounterComponent::SetupFull(std::string caption)
{
    // One of one fills the bar and leaves the count at rest, so no later frame writes numbers over
    // the caption.
    Setup(1, 1);
    Label->SetText(std::move(caption));
}

void ProgressScoreCounterComponent::OnFrame()
{
    if (_Score.Step())
        Refresh();
}

void ProgressScoreCounterComponent::Refresh()
{
    Label->SetText(Format("{0} / {1}", _Score.Whole(), _MaxScore));
    // The bar keeps the fraction that the text drops.
    ProgressBar->FillAmount = _MaxScore > 0 ? Clamp01(float(_Score.Current() / _MaxScore)) : 1;
}
}
