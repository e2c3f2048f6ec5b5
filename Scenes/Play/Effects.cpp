// Effects in the picture are measured in its units, which are half the size of the canvas's.
#include "Scenes/Play/Effects.h"

#include "Scenes/Kit/Kit.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/UI/Animation/ImageAnimationComponent.h"
#include "Scripts/UI/Animation/ParticleAnimationComponent.h"
#include "Scripts/UI/Counters/ScoreCounterComponent.h"
#include "Scripts/UI/Widgets/SpriteOutliner.h"

namespace Lanternfold
{
namespace
{
constexpr Color HintLight = Color::Hex(0x8cf2ff);

Node Halo(Node parent, float side, Color color)
{
    const auto halo = Kit::Glow(parent, side).Named("Halo").Tint(color);
    // Replaces the picture that Glow has set, and keeps its size and tint.
    halo->Picture = "Art/Play/halo";
    return halo;
}

// Plays the clip at once, and takes the object away at its end.
Node OneShot(Node object, Clip clip)
{
    // The end is read from the clip as it is now, so every track has to be on it before this call.
    // The event must also be added before the next line moves the clip away.
    clip.At(clip.Length(), {object->Add<ImageAnimationComponent>(), &ImageAnimationComponent::AnimationEndedHandler});
    object->Add<Animation>(std::move(clip), true);
    return object;
}

// Rings close in on the item from afar, and one stays around it, breathing.
Node HintEffect(Node parent)
{
    const Node effect = parent->AddChild("Hint");
    Clip clip;
    // The rings start 0.22 seconds apart. Each shrinks from 4.5 times its size, 1350 units, to 300
    // in 0.7 seconds and is gone 0.1 later, so the last one vanishes at 1.24.
    for (const float delay : {0.0f, 0.22f, 0.44f})
    {
        const Node ring = Halo(effect, 300, HintLight);
        clip.Animate(ring, Property::Scale, {{delay, 4.5f}, {delay + 0.7f, 1, Ease::OutCubic}})
            .Animate(ring, Property::Alpha, {{delay, 0}, {delay + 0.35f, 0.9f}, {delay + 0.8f, 0}});
    }
    // Groups all that stays around the item under one node, so that a single alpha track can fade
    // it.
    const Node rest = effect->AddChild("Rest");
    Kit::Glow(rest, 420, HintLight.WithAlpha(0.45f));
    Halo(rest, 300, HintLight);
    Kit::Sparkles(rest, {260, 260}, HintLight)->Settings.Size = {36, 70};
    Kit::Pulse(rest, 1.12f, 0.8f);
    // The rest is fully there at 0.7, just as the first ring arrives. Its last key, at 4 seconds,
    // is the latest in the clip and so decides when OneShot removes the effect.
    return OneShot(effect, clip.Animate(rest, Property::Alpha, {{0.3f, 0}, {0.7f, 1}, {3.4f, 1}, {4, 0}}));
}

Ref<ParticleAnimationComponent> TakeEffect(Node parent)
{
    const auto sparks = Kit::Burst(parent, Kit::Colors::Lamp, 30);
    sparks->Settings.Speed = {260, 820};
    sparks->Settings.Size = {40, 92};
    sparks->Settings.Life = {0.6f, 1.2f};
    // Each flash is a system of its own with a single particle, hung under the sparks so that it
    // goes where they go. The rays grow from 380 to 608 units and the halo from 110 to 495.
    const auto flash = [&](Sprite picture, float side, float endScale, float life) {
        sparks.Owner()->AddChild("Flash")->Add<ParticleSystem>(ParticleSettings{.Picture = picture,
                                                                                .Burst = 1,
                                                                                .Life = {life},
                                                                                .Size = {side},
                                                                                .EndScale = endScale,
                                                                                .StartColor = Kit::Colors::Lamp,
                                                                                .FadeOut = 0.8f});
    };
    flash(Kit::Decor::Rays, 380, 1.6f, 0.9f);
    flash("Art/Play/halo", 110, 4.5f, 0.5f);

    const auto effect = sparks.With<ParticleAnimationComponent>();
    // Only the sparks are handed over. They may live 1.2 seconds, longer than either flash, at 0.9
    // and 0.5.
    effect->ParticleSystem = sparks;
    return effect;
}

Ref<Image> Highlight(Node parent)
{
    // Gets no picture here: the image is returned so that the caller can give it one. Additive
    // blending then brightens what lies beneath instead of covering it.
    const auto copy = parent->AddChild("Highlight")->Add<Image>();
    copy->Tint = Kit::Colors::Lamp;
    copy->Blend = BlendMode::Add;
    copy->Owner()->Add<SpriteOutliner>();
    Kit::Glow(copy->Owner(), 380);
    Kit::Pulse(Halo(copy->Owner(), 250, Kit::Colors::Lamp));
    return copy;
}

// The item jumps out of the picture, hangs there for a look, and floats off.
Clip ObjectPick(Node layer)
{
    // Brings the longer side to about 300 units within limits: 200 gives 1.5, a small item of 80
    // stops at 2.2 instead of 3.75, and one of 400 still grows by 1.25 instead of shrinking.
    const float lifted = std::clamp(300 / std::max(layer->Size().x, layer->Size().y), 1.25f, 2.2f);
    // Between 0.3 and 0.6 the size holds while the offset creeps from 40 to 52, so the item does
    // not freeze. Scale, offset and alpha all end at 0.95.
    return Clip("anim")
        .Animate(layer, Property::Scale,
                 {{0, 1}, {0.3f, lifted, Ease::OutBack}, {0.6f, lifted}, {0.95f, 0.4f, Ease::InBack}})
        .Animate(layer, Property::OffsetY,
                 {{0, 0}, {0.3f, 40, Ease::OutCubic}, {0.6f, 52}, {0.95f, 130, Ease::InCubic}})
        .Animate(layer, Property::Angle, {{0, 0}, {0.2f, 7}, {0.45f, -4}, {0.7f, 0}})
        .Animate(layer, Property::Alpha, {{0.75f, 1}, {0.95f, 0}});
}

Clip ObjectShadowDisappear(Node layer)
{
    // Gone at 0.3, the moment at which ObjectPick has the item fully lifted.
    return Clip("anim").Animate(layer, Property::Alpha, {{0, 1}, {0.3f, 0}});
}

Node MissEffect(Node parent)
{
    const Node mark = Kit::Picture(parent, "Art/Play/miss", 72).Named("Miss");
    // The alpha track is the longest, so the mark is removed at 0.8, when it has just become
    // invisible.
    return OneShot(mark, Clip()
                             .Animate(mark, Property::Scale, {{0, 1.7f}, {0.15f, 1, Ease::OutCubic}})
                             .Animate(mark, Property::Angle, {{0.1f, 0}, {0.18f, 9}, {0.28f, -7}, {0.38f, 0}})
                             .Animate(mark, Property::Alpha, {{0, 0}, {0.08f, 1}, {0.5f, 1}, {0.8f, 0}}));
}

Ref<ScoreCounterComponent> ScoreEffect(Node parent)
{
    const auto label = Kit::Text(parent, {}, Kit::Display).Named("Points").FontSize(40).Size(220, 60);
    const auto popup = label.With<ScoreCounterComponent>();
    popup->Caption = label;
    // The label sinks from 20 to 66 below its parent, stays near there until 0.7, then rises while
    // it fades. This clip does not go through OneShot and so gets no end event here; the counter
    // receives the animation with the label.
    popup->Anim = label.With<Animation>(
        Clip()
            .Animate(label, Property::Scale, {{0, 0.3f}, {0.3f, 1, Ease::OutBack}})
            .Animate(label, Property::OffsetY,
                     {{0, -20}, {0.3f, -66, Ease::OutCubic}, {0.7f, -62}, {1.3f, 10, Ease::InQuad}})
            .Animate(label, Property::Alpha, {{0, 0}, {0.1f, 1}, {0.95f, 1}, {1.3f, 0}}),
        true);
    return popup;
}
}

void SetPlayEffects(Ref<LocationAPI> api)
{
    // The API receives the functions, not finished effects: each call builds new nodes or a new
    // clip for the parent or layer it is given.
    api->HintEffect = HintEffect;
    api->TakeEffect = TakeEffect;
    api->Highlight = Highlight;
    api->ObjectPick = ObjectPick;
    api->ObjectShadowDisappear = ObjectShadowDisappear;
    api->MissEffect = MissEffect;
    api->ScoreEffect = ScoreEffect;
}
}
