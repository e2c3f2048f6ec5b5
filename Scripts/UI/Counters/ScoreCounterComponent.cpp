/*
 * Counts a score up from zero, or shows it at once, until the animation stops and the object is
 * hidden or destroyed.
 */
#include "Scripts/UI/Counters/ScoreCounterComponent.h"

#include "Engine/Core/Numbers.h"
#include "Engine/Core/Time.h"
#include "Scripts/App/Utils.h"

namespace Lanternfold
{
void ScoreCounterComponent::Play(int targetScore, bool immediate, bool destroyOnEnd, bool sign)
{
    Owner()->SetActive(true);
    _TargetScore = targetScore;
    _Score = 0;
    _Immediate = immediate;
    _DestroyOnEnd = destroyOnEnd;
    _Sign = sign;
    if (immediate)
        Caption->SetText(ToText(targetScore));
}

void ScoreCounterComponent::OnFrame()
{
    if (!_Immediate)
    {
        // Rounding up moves a positive score by at least 1 a frame: a step of 0.2 from 0 gives 1.
        _Score = std::min(_TargetScore, CeilToInt(_Score + double(Time::Delta()) * _TargetScore / Timer));
        Caption->SetText((_Sign ? "+" : "") + Utils::ScoreToString(_Score));
    }
    if (Anim->IsPlaying())
        return;
    if (_DestroyOnEnd)
        Owner()->Destroy();
    else
        Owner()->SetActive(false);
}
}
