// The antique dealer's scales. A weight dropped on one of the other bowl trades places with it; the scales swing when
// the heavier side changes, and must end level.
#pragma once

#include "Scripts/Minigames/Minigame.h"
#include "Scripts/Minigames/Pieces.h"

namespace Lanternfold
{
class Episode_7_Bowl;
class Minigame_Episode_7;

// At rest it is a child of its bowl and rides with it; while it moves, a child of the bowl's parent.
class Episode_7_Weight : public CarriedPiece
{
public:
    static constexpr float AnimTime = 1;

    int Weight = 0;
    Ref<Episode_7_Bowl> Bowl;

    void Setup(Ref<Minigame_Episode_7> minigame, Ref<Episode_7_Bowl> bowl);
    // Takes the place where it stands as its home.
    void SetupUpdate();
    // Its home, in the space of the bowl's parent.
    Vec2 WorldPos() const { return _WorldPos; }
    void MoveTo(Vec2 pos, Action arrived = {});

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Lift();

    Ref<Minigame_Episode_7> _Minigame;
    Vec2 _WorldPos{0};
};

class Episode_7_Bowl : public Component
{
public:
    std::vector<Ref<Episode_7_Weight>> Weights;

    int CalcWeight() const;
    void MoveTo(float y, float time, Action completed = {});
};

class Minigame_Episode_7 : public Minigame
{
public:
    // Which side is heavier.
    enum class WeightState
    {
        Left,
        Right,
        Equal
    };

    float BowlMinY = -190;
    float BowlMaxY = -70;
    float BowlTimeDifferent = 3;
    float BowlTimeEqual = 2;
    Ref<Episode_7_Bowl> BowlLeft;
    Ref<Episode_7_Bowl> BowlRight;

    WeightState CalcWeight() const;
    // The height at which the bowl hangs with the weights as they are.
    float RestingHeight(const Ref<Episode_7_Bowl>& bowl) const;
    // `w1` was dropped on `w2`.
    void Change(Ref<Episode_7_Weight> w1, Ref<Episode_7_Weight> w2);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void Swing();
    void CompletedHandler();
};
}
