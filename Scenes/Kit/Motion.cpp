/*
 * Describes movement as clips of timed keys, and builds the lights and particles that decorate a
 * screen. Entrance() only makes a clip; Animate() puts a clip on an object and returns the
 * component through which a script plays it. Pulse(), Bob() and Spin() go through Loop() instead,
 * which adds a repeating Animation and returns nothing to control it by.
 */
#include "Scenes/Kit/Motion.h"

#include "Scenes/Kit/Layout.h"

namespace Lanternfold::Kit
{
namespace
{
void Loop(Node object, Clip clip)
{
    object->Add<Animation>(std::move(clip.Looping()), true);
}
}

Clip Entrance(Node target, Motion motion, float seconds)
{
    constexpr float Slide = 160;
    Clip clip("Open");
    // Motions other than Fade are fully opaque after 60% of the time, 0.18 of 0.3 seconds, so that
    // the end of the movement is seen clearly.
    clip.Animate(target, Property::Alpha, {{0, 0}, {motion == Motion::Fade ? seconds : seconds * 0.6f, 1}});
    // Offsets run to 0, which is the laid out place, so the slide needs no knowledge of where the
    // target stands. Positive Y is up: FromTop starts at 160 and FromBottom at -160.
    const auto slide = [&](Property axis, float from) {
        clip.Animate(target, axis, {{0, from}, {seconds, 0, Ease::OutCubic}});
    };
    switch (motion)
    {
    case Motion::Pop:
        // OutBack overshoots, so the scale goes a little past 1 before it settles there.
        clip.Animate(target, Property::Scale, {{0, 0.8f}, {seconds, 1, Ease::OutBack}});
        break;
    case Motion::Fade:
        break;
    case Motion::FromTop:
        slide(Property::OffsetY, Slide);
        break;
    case Motion::FromBottom:
        slide(Property::OffsetY, -Slide);
        break;
    case Motion::FromLeft:
        slide(Property::OffsetX, -Slide);
        break;
    case Motion::FromRight:
        slide(Property::OffsetX, Slide);
        break;
    }
    return clip;
}

Ref<SimpleAnimationComponent> Animate(Node object, Clip clip)
{
    return object->Add<SimpleAnimationComponent>(object->Add<Animation>(std::move(clip)));
}

Ref<SimpleAnimationComponent> Animate(Node object, Motion motion, float seconds)
{
    return Animate(object, Entrance(object, motion, seconds));
}

void Pulse(Node object, float scale, float period)
{
    // The first and last keys are equal, so the loop has no jump. With the defaults the scale
    // peaks at 1.07 after 0.6 seconds and is back at 1 after 1.2.
    Loop(object, Clip("Pulse").Animate(object, Property::Scale, {{0, 1}, {period / 2, scale}, {period, 1}}));
}

void Bob(Node object, Vec2 reach, float period)
{
    // Both axes share their key times, so the object moves out to `reach` and back in step.
    Loop(object, Clip("Bob")
                     .Animate(object, Property::OffsetX, {{0, 0}, {period / 2, reach.x}, {period, 0}})
                     .Animate(object, Property::OffsetY, {{0, 0}, {period / 2, reach.y}, {period, 0}}));
}

void Spin(Node object, float period)
{
    // A full turn ends at the angle it began with, and linear easing keeps the speed even across
    // the seam. The default 24 seconds give 15 degrees a second.
    Loop(object, Clip("Spin").Animate(object, Property::Angle, {{0, 0}, {period, -360, Ease::Linear}}));
}

Piece<Image> Glow(Node parent, float side, Color color)
{
    // The colour's own alpha is scaled, not replaced, so a caller can still make the light
    // fainter.
    const auto glow =
        Picture(parent, Decor::Glow, side).Named("Glow").At(Anchor::Center).Tint(color.WithAlpha(color.A * 0.6f));
    glow->Blend = BlendMode::Add;
    return glow;
}

Piece<Image> Rays(Node parent, float side, Color color)
{
    // Takes its place, tint and additive blending from Glow(); only the name and picture are
    // changed before it is set spinning.
    const auto rays = Glow(parent, side, color).Named("Rays");
    rays->Picture = Decor::Rays;
    Spin(rays);
    return rays;
}

Piece<ParticleSystem> Sparkles(Node parent, Vec2 area, Color color)
{
    // The rate follows the area so that large and small fields look equally dense, within limits:
    // 300 by 200 gives 6.7, 100 by 100 is raised from 1.1 to 2, and 400 by 400 is cut from 17.8 to
    // 14.
    return Piece(parent->AddChild("Sparkles"))
        .At(Anchor::Center)
        .With<ParticleSystem>(ParticleSettings{.Picture = Decor::Sparkle,
                                               .Rate = std::clamp(area.x * area.y / 9000, 2.0f, 14.0f),
                                               .Loop = true,
                                               .PlayAutomatically = true,
                                               .Area = area,
                                               .Life = {0.8f, 1.6f},
                                               .Speed = {2, 12},
                                               .Size = {14, 34},
                                               .Spin = {-40, 40},
                                               .StartColor = color,
                                               .FadeIn = 0.4f});
}

Piece<ParticleSystem> Burst(Node parent, Color color, int count)
{
    return Piece(parent->AddChild("Burst"))
        .At(Anchor::Center)
        .With<ParticleSystem>(ParticleSettings{.Picture = Decor::Sparkle,
                                               .Burst = count,
                                               .Life = {0.5f, 1},
                                               .Speed = {120, 420},
                                               .Gravity = {0, -160},
                                               .Drag = 3,
                                               .Size = {20, 46},
                                               .EndScale = 0.3f,
                                               .Spin = {-180, 180},
                                               .StartColor = color});
}
}
