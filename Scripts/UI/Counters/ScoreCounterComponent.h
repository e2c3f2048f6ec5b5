// The score that rises from a find: it counts up from nothing while its clip plays, then goes away.
#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Text/Label.h"

namespace Lanternfold
{
class ScoreCounterComponent : public Component
{
public:
    Ref<Label> Caption;
    // Plays by itself when the object is activated.
    Ref<Animation> Anim;
    // The seconds that the count takes.
    float Timer = 0.5f;

    // `immediate` shows the bare number without counting; `sign` puts a plus before a counted one.
    void Play(int targetScore, bool immediate, bool destroyOnEnd, bool sign);

private:
    void OnFrame() override;

    int _TargetScore = 0;
    int _Score = 0;
    bool _Immediate = false;
    bool _DestroyOnEnd = false;
    bool _Sign = false;
};
}
