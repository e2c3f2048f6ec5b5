/*
 * Counts down each frame and at zero starts one randomly picked animation, then waits for the
 * configured interval, or five seconds if the pick is still playing.
 */
#include "Scripts/Story/Map/EpisodeMapEnvironment.h"

#include "Engine/Core/Random.h"

namespace Lanternfold
{
void EpisodeMapEnvironment::OnEnabled()
{
    // Zero makes the first frame pick one.
    _Time = 0;
    for (const auto& animation : Anims)
        animation->Owner()->SetActive(false);
}

void EpisodeMapEnvironment::OnFrame()
{
    constexpr float RetryTime = 5;
    if ((_Time -= Time::Delta()) > 0)
        return;
    const Ref<Animation> animation = Anims.at(Random::Range(0, int(Anims.size())));
    if (animation->IsPlaying())
    {
        _Time = RetryTime;
        return;
    }
    animation->Owner()->SetActive(true);
    animation->Play();
    _Time = Random::Range(RandomInteval.x, RandomInteval.y);
}
}
