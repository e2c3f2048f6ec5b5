// A safe with a combination of three angles. Its lamp blinks faster as the dial nears the next one and stays lit on
// it; held there, a ring fills. The same dial is seen from afar and, for fine work, close up.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/Minigames/Minigame.h"
#include "Scripts/Minigames/Pieces.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

#include <array>

namespace Lanternfold
{
class MinigameSafeRing : public TurnedPiece
{
public:
    // Degrees of the dial for a degree of the finger.
    float SpeedMultiplier = 1;
    std::vector<Node> ConnectedRT;
    Ref<AudioSource> Audio;
    Event<float> AngleEvent;

    // Without the event and the sound.
    void SetAngle(float angle);
    // From 0 to 360.
    float Angle() const { return Owner()->Angle; }

    void OnEndDrag(const PointerEvent&) override { Audio->Stop(); }

private:
    void TurnBy(float degrees) override;
};

struct MinigameSafeLayout
{
    Ref<MinigameSafeRing> Ring;
    Ref<Image> Progress;
    // Each number's mark before and after it is found.
    std::vector<Node> Orange;
    std::vector<Node> Green;
    Ref<Image> Lamp;

    void Reset() const;
    void Mark(int number, bool found) const;
};

class MinigameSafe : public Minigame
{
public:
    static constexpr int NumberCount = 3;

    float ErrorAngle = 0.5f;
    float MinLampInterval = 0.1f;
    float MaxLampInterval = 1;
    float ProgressTimer = 2;
    // The small view, then the big one.
    std::array<MinigameSafeLayout, 2> Layouts;
    // Forward hides a view.
    Ref<SimpleAnimationComponent> BigAnim;
    Ref<SimpleAnimationComponent> SmallAnim;
    Ref<AudioSource> Audio;

    void OnPlus();
    void OnMinus();
    bool IsOpen() const { return _Current == NumberCount; }
    float RequiredAngle() const { return _RequiredAngles.at(_Current); }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnFrame() override;
    void AngleHandler(float value);
    void Blink();
    void NumberFound();
    void Win();
    static void ViewSwitched(Node hidden);

    std::array<float, NumberCount> _RequiredAngles{};
    // 0 is a steady light.
    float _LampInterval = 0;
    bool _Lamp = false;
    float _LampTimer = 0;
    int _Current = 0;
};
}
