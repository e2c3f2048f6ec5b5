// Puzzles in which every loose piece has one place: the locker's keys, the scraps of the letter and the shards of the
// headlight. A piece dropped on its place stays for good; anywhere else, it slides home.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/Minigames/Minigame.h"
#include "Scripts/Minigames/Pieces.h"
#include "Scripts/UI/Audio/SoundName.h"

namespace Lanternfold
{
class DropPiece : public CarriedPiece
{
public:
    static constexpr float ReturnTime = 0.5f;

    Ref<Image> Picture;
    Event<> OpenedEvent;

    bool IsPlaced() const { return !Picture->RaycastTarget; }
    void OnBeginDrag(const PointerEvent& event) override;

protected:
    void OnCreated() override { _Pos = Owner()->LocalPosition(); }
    void SlideHome() { GlideTo(_Pos, ReturnTime); }

private:
    Vec2 _Pos{0};
};

class Key : public DropPiece
{
public:
    // A drop counts when the finger is inside it, wherever the key is.
    Node Lock;
    // The key standing in the lock, and turned.
    Node KeyA;
    Node KeyB;

    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreated() override;

private:
    Routine ShowKeyB();
};

class DropPart : public DropPiece
{
public:
    static constexpr float DropRadius = 40;

    Vec2 Target{0};

    DropPart(SoundName take, SoundName put) : _Take(take), _Put(put) {}

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    SoundName _Take;
    SoundName _Put;
};

class Episode_5_Part : public DropPart
{
public:
    Episode_5_Part() : DropPart(SoundName::MgCard, SoundName::MgCard) {}
};

class Episode_9_Part : public DropPart
{
public:
    Episode_9_Part() : DropPart(SoundName::Mg9Take, SoundName::Mg9Put) {}
};

template <class Piece>
class DropMinigame : public Minigame
{
public:
    std::vector<Ref<Piece>> Parts;

protected:
    void OnCreated() override
    {
        Minigame::OnCreated();
        DragAtOnce();
        for (const auto& part : Parts)
            part->OpenedEvent.Add(this, &DropMinigame::OpenedHandler);
    }

private:
    void OpenedHandler()
    {
        if (++_Count == std::ssize(Parts))
            CompletedEvent.Raise();
    }

    int _Count = 0;
};

using Minigame_Episode_2 = DropMinigame<Key>;
using Minigame_Episode_5_1 = DropMinigame<Episode_5_Part>;
using Minigame_Episode_9 = DropMinigame<Episode_9_Part>;
}
