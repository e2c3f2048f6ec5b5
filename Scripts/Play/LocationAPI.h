// What the picture and the windows of a play share: the cameras, the effects, and the window of the mode being played.
#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Media/Audio.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Screen.h"
#include "Scripts/UI/Animation/ParticleAnimationComponent.h"
#include "Scripts/UI/Counters/ScoreCounterComponent.h"

namespace Lanternfold
{
class GameDialog;

class LocationAPI : public Singleton<LocationAPI>
{
public:
    Ref<Camera> CameraWorld;
    Ref<Camera> CameraWorld2;
    // In the picture.
    Template<Object> HintEffect;
    Template<ParticleAnimationComponent> TakeEffect;
    Template<Image> Highlight;
    std::function<Clip(Node layer)> ObjectPick;
    std::function<Clip(Node layer)> ObjectShadowDisappear;
    // On the canvas.
    Template<Object> MissEffect;
    Template<ScoreCounterComponent> ScoreEffect;
    // The ticking of the last seconds.
    Ref<AudioSource> AudioTimer;
    Ref<Lanternfold::GameDialog> GameDialog;

    static Vec2 ScreenToCanvas(Vec2 screenPos) { return Screen::ToCanvas(screenPos); }

protected:
    void OnCreated() override;
};
}
