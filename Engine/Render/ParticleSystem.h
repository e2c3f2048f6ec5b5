// Sparks, dust and confetti, in the space of their object. Particles never touch the game's random numbers.
#pragma once

#include "Engine/Render/Graphic.h"

namespace Lanternfold
{
// Each particle draws its own value from the range.
struct Spread
{
    float Min = 0;
    float Max = Min;
};

struct ParticleSettings
{
    Sprite Picture;
    // Given off at once, and then every second for as long as the system plays.
    int Burst = 0;
    float Rate = 0;
    float Duration = 0;
    bool Loop = false;
    // Starts whenever the object is activated; a looping system then looks as if it had always run.
    bool PlayAutomatically = false;
    // The box around the pivot that particles are born in.
    Vec2 Area{0};
    Spread Life{1};
    Spread Speed;
    Spread Direction{0, 360};
    Vec2 Gravity{0};
    // How quickly the starting speed is lost, per second.
    float Drag = 0;
    Spread Size{16};
    // The size at death over the size at birth.
    float EndScale = 1;
    Spread Angle;
    Spread Spin;
    Color StartColor;
    Color EndColor = StartColor;
    // The fractions of a life spent fading in and out.
    float FadeIn = 0.1f;
    float FadeOut = 0.5f;
    BlendMode Blend = BlendMode::Add;
};

class ParticleSystem : public Graphic
{
public:
    ParticleSettings Settings;

    explicit ParticleSystem(ParticleSettings settings = {});

    // These three take in the systems on the objects below. Stop lets the living particles run out.
    void Play();
    void Stop();
    bool IsAlive() const;

    void Draw(Painter& painter, const Rect& rect) const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Particle
    {
        double Birth;
        float Life;
        Vec2 Origin;
        Vec2 Velocity;
        float Size;
        float Angle;
        float Spin;
    };

    void OnLateFrame() override;
    void Begin();
    void Emit(double birth);

    std::vector<Particle> _Particles;
    double _StartTime = 0;
    double _NextBirth = 0;
    bool _Emitting = false;
};
}
