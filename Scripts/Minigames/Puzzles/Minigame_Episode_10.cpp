/*
 * Lets parts be dragged from pivot to pivot. A dropped part takes the nearest allowed pivot, and
 * another part already there is sent to the pivot the first one left. The interface stays blocked
 * until the dropped part arrives, when the win check runs.
 */
#include "Scripts/Minigames/Puzzles/Minigame_Episode_10.h"

#include "Engine/Core/Log.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/UIManager.h"

namespace Lanternfold
{
void Episode_10_Part::Setup(Ref<Minigame_Episode_10> minigame)
{
    _Minigame = std::move(minigame);
    _Index = DefaultPivot;
    Owner()->SetLocalPosition(_Minigame->Pivots.at(_Index)->LocalPosition());
}

void Episode_10_Part::MoveTo(int index, Action completed)
{
    // The index changes before the glide, so lookups see the new place while the part is still
    // moving.
    _Index = index;
    GlideTo(_Minigame->Pivots[index]->LocalPosition(), AnimTime, std::move(completed));
}

void Episode_10_Part::OnBeginDrag(const PointerEvent& event)
{
    Sound::Play(SoundName::Mg10Take);
    Owner()->BringToFront();
    Grab(event);
}

void Episode_10_Part::OnEndDrag(const PointerEvent& event)
{
    Sound::Play(SoundName::Mg10Put);
    SetDraggedPosition(event);
    const int target = _Minigame->FindNearestPivot(Owner()->LocalPosition());
    // This comes before the part's own MoveTo, which overwrites _Index. A part from pivot 3
    // dropped on an occupied 5 first sends the other to 3, then takes 5. When the target is its
    // own pivot, nothing is displaced.
    if (const auto other = _Minigame->GetPart(target); other && target != _Index)
        other->MoveTo(_Index);
    UIManager::Block();
    MoveTo(target, {this, &Episode_10_Part::OnComplete});
}

void Episode_10_Part::OnComplete()
{
    _Minigame->Check();
    UIManager::Unblock();
}

void Minigame_Episode_10::OnCreated()
{
    Minigame::OnCreated();
    DragAtOnce();
}

void Minigame_Episode_10::OnStarted()
{
    for (const auto& part : Parts)
        part->Setup(this);
}

int Minigame_Episode_10::FindNearestPivot(Vec2 position) const
{
    const auto distance = [&](int pivot) { return glm::distance(position, Pivots.at(pivot)->LocalPosition()); };
    int best = 1;
    // The strict comparison leaves a tie with the lower pivot.
    for (int pivot = 2; pivot < std::ssize(Pivots); ++pivot)
        if (std::ranges::count(DisabledPivots, pivot) == 0 && distance(pivot) < distance(best))
            best = pivot;
    return best;
}

Ref<Episode_10_Part> Minigame_Episode_10::GetPart(int index) const
{
    const auto found = std::ranges::find_if(Parts, [index](const auto& part) { return part->Index() == index; });
    return found == Parts.end() ? nullptr : *found;
}

void Minigame_Episode_10::Check()
{
    if (!std::ranges::all_of(Parts, [](const auto& part) { return part->IsRight(); }))
        return;
    Log::Info("WIN!");
    CompletedEvent.Raise();
}
}
