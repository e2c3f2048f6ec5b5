// The gate winch. A gear that is let go snaps to the nearest axle, and the gear that was there takes its old place.
#pragma once

#include "Scripts/Minigames/Minigame.h"
#include "Scripts/Minigames/Pieces.h"

namespace Lanternfold
{
class Minigame_Episode_10;

class Episode_10_Part : public CarriedPiece
{
public:
    static constexpr float AnimTime = 0.5f;

    int DefaultPivot = 0;
    // It is right on any of these.
    std::vector<int> TargetPivots;

    void Setup(Ref<Minigame_Episode_10> minigame);
    // The pivot it stands on.
    int Index() const { return _Index; }
    bool IsRight() const { return std::ranges::count(TargetPivots, _Index) > 0; }
    void MoveTo(int index, Action completed = {});

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnComplete();

    Ref<Minigame_Episode_10> _Minigame;
    int _Index = 0;
};

class Minigame_Episode_10 : public Minigame
{
public:
    // Pivot 0 is only a place to start from: no drop chooses it.
    std::vector<Node> Pivots;
    std::vector<Ref<Episode_10_Part>> Parts;
    // No drop chooses these either. Pivot 1 cannot be disabled.
    std::vector<int> DisabledPivots;

    int FindNearestPivot(Vec2 position) const;
    Ref<Episode_10_Part> GetPart(int index) const;
    void Check();

protected:
    void OnCreated() override;
    void OnStarted() override;
};
}
