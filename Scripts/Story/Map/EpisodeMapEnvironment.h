// Life on the map: every ten seconds or so something crosses the city, a ferry, an airship or a few gulls.
#pragma once

#include "Engine/Animation/Animation.h"

namespace Lanternfold
{
class EpisodeMapEnvironment : public Component
{
public:
    std::vector<Ref<Animation>> Anims;
    Vec2 RandomInteval{10, 15};

protected:
    void OnEnabled() override;

private:
    void OnFrame() override;

    float _Time = 0;
};
}
