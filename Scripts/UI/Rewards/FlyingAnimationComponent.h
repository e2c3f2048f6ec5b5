// A burst of reward icons that fly one after the other along a bent path, from where they were earned to their counter.
// Input is blocked until the burst is over. The object is active only while one runs.
#pragma once

#include "Engine/Animation/Clip.h"
#include "Scripts/UI/Dialogs/InputHold.h"

namespace Lanternfold
{
// One kind of flying icon. Times are in seconds.
struct FlyingAnimationComponentInfo
{
    Lanternfold::Template<Object> Template;
    float FadeInTime = 0.1f;
    // The flight lasts one and a half of these.
    float FlyingTime = 0.25f;
    float FadeOutTime = 0.1f;
    // Where the path bends, as a blend from the target towards the start.
    float XCoef = 0.4f;
    float YCoef = 0.7f;
    // Between two icons, and after the last.
    float Step = 1.0f / 15;
    float Delay = 0.3f;
    // The icon's scale at both ends of the flight.
    float EndScale = 0.2f;
};

class FlyingAnimationComponent : public Singleton<FlyingAnimationComponent, InputHold>
{
public:
    // Positions in Objects.
    static constexpr int BadgeIcon = 0;
    static constexpr int EnergyIcon = 1;

    std::vector<FlyingAnimationComponentInfo> Objects;

    // Between world positions. At least one icon flies; `nextCallback` counts them from 1 as they leave. Ignored
    // while a burst runs.
    void Play(int index, Vec2 from, Vec2 to, int count, Callback<int> nextCallback = {}, Action endedCallback = {});

protected:
    void OnCreated() override { Owner()->SetActive(false); }

private:
    void OnFrame() override;
    Clip FlightOf(Node icon) const;
    void Spawn();
    void End();

    FlyingAnimationComponentInfo _Info;
    Vec2 _From{0};
    Vec2 _To{0};
    int _Count = 0;
    int _SpawnIndex = 0;
    float _Timer = 0;
    float _AnimLength = 0;
    Callback<int> _NextCallback;
    Action _EndedCallback;
};
}
