// Particle effects that take their object with them once the last particle is gone.
#pragma once

#include "Engine/Render/ParticleSystem.h"

namespace Lanternfold
{
// Whoever makes it plays it in the same frame; one that was never played is removed at once.
class ParticleAnimationComponent : public Component
{
public:
    Ref<Lanternfold::ParticleSystem> ParticleSystem;

    void Play() { ParticleSystem->Play(); }

private:
    void OnFrame() override
    {
        if (!ParticleSystem->IsAlive())
            Owner()->Destroy();
    }
};

// Plays the particle system of its own object as soon as it is made.
class AutodestroyParticleSystemComponent : public Component
{
protected:
    void OnCreated() override
    {
        _Obj = Owner()->Get<ParticleSystem>();
        _Obj->Play();
    }

private:
    void OnLateFrame() override
    {
        if (!_Obj->IsAlive())
            Owner()->Destroy();
    }

    Ref<ParticleSystem> _Obj;
};
}
