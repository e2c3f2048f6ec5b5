/*
 * Trades weights between the two bowls of a balance. A weight dropped on one from the other bowl
 * swaps bowl and place with it; other drops send it home. If the trade changes which side is
 * heavier, or evens them, the interface is blocked while both bowls swing to new heights, and then
 * the homes are recorded again. If the totals are now equal, the game completes.
 */
#include "Scripts/Minigames/Puzzles/Minigame_Episode_7.h"

#include "Engine/Animation/Tween.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/UIManager.h"

namespace Lanternfold
{
void Episode_7_Weight::Setup(Ref<Minigame_Episode_7> minigame, Ref<Episode_7_Bowl> bowl)
{
    _Minigame = std::move(minigame);
    Bowl = std::move(bowl);
    SetupUpdate();
}

void Episode_7_Weight::SetupUpdate()
{
    // The home is kept in the space of the bowl's parent, where Lift puts a weight before it
    // glides. Change passes homes from one weight to the other unconverted, so both bowls need the
    // same parent.
    _WorldPos = Bowl->Owner()->Parent()->WorldToLocal(Owner()->WorldPosition());
}

void Episode_7_Weight::Lift()
{
    Owner()->SetParent(Bowl->Owner()->Parent(), true);
    Owner()->BringToFront();
}

void Episode_7_Weight::MoveTo(Vec2 pos, Action arrived)
{
    _WorldPos = pos;
    Lift();
    GlideTo(pos, AnimTime, {this, [this, arrived] {
                                // Bowl is read on arrival, so after a trade the weight joins its
                                // new bowl and swings with it.
                                Owner()->SetParent(Bowl->Owner(), true);
                                arrived();
                            }});
}

void Episode_7_Weight::OnBeginDrag(const PointerEvent& event)
{
    Sound::Play(SoundName::Mg7Take);
    Lift();
    Grab(event);
}

void Episode_7_Weight::OnEndDrag(const PointerEvent& event)
{
    Sound::Play(SoundName::Mg7Put);
    SetDraggedPosition(event);
    for (const Node& under : Input::HitAll(event.Position))
        if (const auto other = under->Get<Episode_7_Weight>(); other && other->Bowl != Bowl)
            return _Minigame->Change(this, other);
    MoveTo(_WorldPos);
}

int Episode_7_Bowl::CalcWeight() const
{
    int total = 0;
    for (const auto& weight : Weights)
        total += weight->Weight;
    return total;
}

void Episode_7_Bowl::MoveTo(float y, float time, Action completed)
{
    Tween::LocalPosition(Owner(), {Owner()->LocalPosition().x, y},
                         {.Seconds = time, .Shape = Ease::Spring, .Completed = std::move(completed)});
}

void Minigame_Episode_7::OnCreated()
{
    Minigame::OnCreated();
    DragAtOnce();
}

void Minigame_Episode_7::OnStarted()
{
    for (const auto& bowl : {BowlLeft, BowlRight})
        for (const auto& weight : bowl->Weights)
            weight->Setup(this, bowl);
}

Minigame_Episode_7::WeightState Minigame_Episode_7::CalcWeight() const
{
    const int lean = BowlLeft->CalcWeight() - BowlRight->CalcWeight();
    return lean > 0 ? WeightState::Left : lean < 0 ? WeightState::Right : WeightState::Equal;
}

float Minigame_Episode_7::RestingHeight(const Ref<Episode_7_Bowl>& bowl) const
{
    const WeightState state = CalcWeight();
    if (state == WeightState::Equal)
        return (BowlMinY + BowlMaxY) / 2;
    // The heavier bowl goes to BowlMinY. With the left one heavier, the right bowl compares true
    // with false and gets BowlMaxY.
    return (state == WeightState::Left) == (bowl == BowlLeft) ? BowlMinY : BowlMaxY;
}

void Minigame_Episode_7::Change(Ref<Episode_7_Weight> w1, Ref<Episode_7_Weight> w2)
{
    const WeightState before = CalcWeight();
    // Both are erased before the swap, while Bowl still names the list each weight is in.
    std::erase(w1->Bowl->Weights, w1);
    std::erase(w2->Bowl->Weights, w2);
    std::swap(w1->Bowl, w2->Bowl);
    w1->Bowl->Weights.push_back(w1);
    w2->Bowl->Weights.push_back(w2);

    // Saved first, because MoveTo overwrites the second weight's home.
    const Vec2 secondHome = w2->WorldPos();
    w2->MoveTo(w1->WorldPos());
    // Only the side matters, not the amount. With 9 against 5, trading a 3 for a 2 gives 8 against
    // 6: still left, so nothing swings.
    if (CalcWeight() == before)
        return w1->MoveTo(secondHome);
    UIManager::Block();
    w1->MoveTo(secondHome, {this, &Minigame_Episode_7::Swing});
}

void Minigame_Episode_7::Swing()
{
    Sound::Play(SoundName::Mg7Scales);
    const float time = CalcWeight() == WeightState::Equal ? BowlTimeEqual : BowlTimeDifferent;
    BowlRight->MoveTo(RestingHeight(BowlRight), time);
    // Both bowls take the same time, so one callback is enough for the pair.
    BowlLeft->MoveTo(RestingHeight(BowlLeft), time, {this, &Minigame_Episode_7::CompletedHandler});
}

void Minigame_Episode_7::CompletedHandler()
{
    UIManager::Unblock();
    // The weights moved with their bowls, so the old homes no longer hold.
    for (const auto& bowl : {BowlLeft, BowlRight})
        for (const auto& weight : bowl->Weights)
            weight->SetupUpdate();
    if (CalcWeight() == WeightState::Equal)
        CompleteAfter(1);
}
}
