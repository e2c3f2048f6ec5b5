// A number that counts up or down to its new value, such as the coins in the top bar.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/App/Utils.h"
#include "Scripts/UI/Counters/CountingValue.h"

namespace Lanternfold
{
class SimpleScoreCounterComponent : public Component
{
public:
    Ref<Lanternfold::Label> Label;

    explicit SimpleScoreCounterComponent(Ref<Lanternfold::Label> label = nullptr) : Label(std::move(label)) {}

    void Setup(int score)
    {
        _Score.Set(score);
        Refresh();
    }
    void Setup(int targetScore, float time) { _Score.CountTo(targetScore, time); }

    // Jumps to the target.
    void EndCount()
    {
        _Score.Finish();
        Refresh();
    }

private:
    void OnFrame() override
    {
        if (_Score.Step())
            Refresh();
    }
    void Refresh() { Label->SetText(Utils::ScoreToString(_Score.Whole())); }

    CountingValue _Score;
};
}
