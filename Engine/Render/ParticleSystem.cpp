/*
 * Gives off particles at a steady rate and draws each from its age. Begin sets the clock and emits
 * the burst; OnLateFrame then emits the births that have fallen due and drops the dead, and Draw
 * turns the rest into quads without changing them. Play, Stop and IsAlive go through the owner to
 * other systems, while enabling and disabling concern this one alone.
 */
#include "Engine/Render/ParticleSystem.h"

#include "Engine/Core/RunReset.h"

#include <random>

namespace Lanternfold
{
namespace
{
std::minstd_rand Generator;
const RunReset Reset([] { Generator.seed(); });

float Pick(Spread spread)
{
    return Lerp(spread.Min, spread.Max, float(Generator()) / float(std::minstd_rand::max()));
}
}

ParticleSystem::ParticleSystem(ParticleSettings settings) : Settings(std::move(settings))
{
    Blend = Settings.Blend;
}

void ParticleSystem::Play()
{
    for (const auto& system : Owner()->GetAllBelow<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop()
{
    for (const auto& system : Owner()->GetAllBelow<ParticleSystem>())
        system->_Emitting = false;
}

bool ParticleSystem::IsAlive() const
{
    return std::ranges::any_of(Owner()->GetAllBelow<ParticleSystem>(), [](const Ref<ParticleSystem>& system) {
        return system->Owner()->IsActive() && (system->_Emitting || !system->_Particles.empty());
    });
}

void ParticleSystem::OnEnabled()
{
    if (!Settings.PlayAutomatically)
        return;
    Begin();
    // Back-dates the first birth by the longest life, so the next OnLateFrame fills in the past:
    // with Rate 10 and Life.Max 2 it emits about 20 particles and at once erases those already
    // dead.
    if (Settings.Loop)
        _NextBirth -= Settings.Life.Max;
}

void ParticleSystem::OnDisabled()
{
    _Particles.clear();
    _Emitting = false;
}

void ParticleSystem::Begin()
{
    // Settings may have changed since construction. Particles still living are kept, so playing
    // again adds to them.
    Blend = Settings.Blend;
    _Emitting = Settings.Rate > 0;
    _StartTime = _NextBirth = Time::Now();
    for (int i = 0; i < Settings.Burst; ++i)
        Emit(_StartTime);
}

void ParticleSystem::Emit(double birth)
{
    const Vec2 origin{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const Vec2 heading = Rotated({1, 0}, Pick(Settings.Direction));
    _Particles.push_back({birth, Pick(Settings.Life), origin * Settings.Area, heading * Pick(Settings.Speed),
                          Pick(Settings.Size), Pick(Settings.Angle), Pick(Settings.Spin)});
}

void ParticleSystem::OnLateFrame()
{
    const double now = Time::Now();
    _Emitting = _Emitting && Settings.Rate > 0 && (Settings.Loop || now - _StartTime <= Settings.Duration);
    // Each birth keeps its due time, not the frame's: at Rate 100 a frame of 50 ms emits about
    // five particles of staggered ages. _Emitting implies a Rate above zero, which the division
    // needs.
    for (; _Emitting && _NextBirth <= now; _NextBirth += 1 / Settings.Rate)
        Emit(_NextBirth);
    std::erase_if(_Particles, [now](const Particle& particle) { return now - particle.Birth >= particle.Life; });
}

// A particle's place follows from its age alone, so a frame that is not drawn costs next to nothing.
void ParticleSystem::Draw(Painter& painter, const Rect&) const
{
    static constexpr int Corners[] = {0, 1, 2, 2, 3, 0};
    const Vec2 native = Settings.Picture ? Settings.Picture.NativeSize() : Vec2(1);
    // The longer side becomes 1, so a particle's Size is the length of that side: 64 by 32 gives
    // (1, 0.5).
    const Vec2 shape = native / std::max(native.x, native.y);
    painter.Use(Settings.Picture, shape * Settings.Size.Max);
    for (const Particle& particle : _Particles)
    {
        const auto age = float(Time::Now() - particle.Birth);
        const float life = Clamp01(age / particle.Life);
        // The distance covered while speed decays as exp(-Drag * age). With Drag 2 it approaches
        // half a second's worth of the starting speed. Gravity is not slowed.
        const float travel = Settings.Drag > 0 ? (1 - std::exp(-Settings.Drag * age)) / Settings.Drag : age;
        const Transform place = Transform::Of(
            particle.Origin + particle.Velocity * travel + Settings.Gravity * (age * age / 2),
            particle.Angle + particle.Spin * age, shape * particle.Size * Lerp(1.0f, Settings.EndScale, life));
        Color color = Lerp(Settings.StartColor, Settings.EndColor, life);
        // With FadeIn 0.1 and FadeOut 0.5, alpha is halved at life 0.05 and again at 0.75. The
        // tiny minimum avoids dividing by zero.
        color.A *=
            Clamp01(life / std::max(Settings.FadeIn, 1e-4f)) * Clamp01((1 - life) / std::max(Settings.FadeOut, 1e-4f));

        const auto corner = [&](Vec2 uv) { return Vertex{place.Point(uv - 0.5f), uv, color}; };
        const Vertex vertices[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
        painter.Triangles(vertices, Corners);
    }
}
}
