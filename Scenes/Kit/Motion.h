// How things come, go and catch the eye.
#pragma once

#include "Engine/Render/ParticleSystem.h"
#include "Scenes/Kit/Piece.h"
#include "Scenes/Kit/Theme.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold::Kit
{
enum class Motion
{
    Pop,
    Fade,
    FromTop,
    FromBottom,
    FromLeft,
    FromRight
};

// A clip in which `target` arrives; it ends with the target as it was laid out. More curves can be added to it.
Clip Entrance(Node target, Motion motion, float seconds = 0.3f);
// Gives the object a clip for a script to play forward and backward.
Ref<SimpleAnimationComponent> Animate(Node object, Clip clip);
Ref<SimpleAnimationComponent> Animate(Node object, Motion motion, float seconds = 0.3f);

// Loops that run whenever the object is active.
void Pulse(Node object, float scale = 1.07f, float period = 1.2f);
void Bob(Node object, Vec2 reach = {0, 8}, float period = 1.4f);
void Spin(Node object, float period = 24);

// Light, in the middle of the parent and outside any row or column. Add it before what it shines behind.
Piece<Image> Glow(Node parent, float side, Color color = Colors::Lamp);
Piece<Image> Rays(Node parent, float side, Color color = Colors::Lamp);
// Twinkles for ever over that area.
Piece<ParticleSystem> Sparkles(Node parent, Vec2 area, Color color = Colors::Lamp);
// Bursts once on every Play().
Piece<ParticleSystem> Burst(Node parent, Color color = Colors::Lamp, int count = 24);
}
