/*
 * Changes what a list slot shows, hiding the switch behind an animation. Set stores the new item
 * and starts the shrinking; once that ends, OnShrinkEnded draws the item and starts the growth.
 * Queued items go through Set one per frame.
 */
#include "Scripts/Play/Hud/UIItemControl.h"

#include "Scripts/Play/Picture/HogScene.h"

namespace Lanternfold
{
void UIItemControl::SetShuffle(bool value, int shuffleCount)
{
    _Shuffle = value;
    _ShuffleCount = shuffleCount;
}

void UIItemControl::SetVisibility(bool value)
{
    if (Caption)
        Caption->Tint.A = value ? 1 : 0.3f;
}

void UIItemControl::Set(std::string id, std::string pairID, bool immediate)
{
    ID = std::move(id);
    _PairID = pairID.empty() ? ID : std::move(pairID);
    // An empty id shrinks the slot even when immediate is set, as there is nothing to draw.
    if (ID.empty() || !immediate)
        return Animator->Play("shrink");
    SetVisibility(true);
    Animator->Play("none");
    DrawContent();
}

void UIItemControl::OnFrame()
{
    if (_Queue.empty())
        return;
    Set(_Queue.front().ID, _Queue.front().PairID, false);
    _Queue.pop_front();
}

void UIItemControl::OnShrinkEnded()
{
    if (ID.empty())
        return;
    DrawContent();
    Animator->Play("grow");
    AnimEndedEvent();
}

void UIItemControl::DrawContent()
{
    if (Caption)
        Caption->SetText(HogScene::Instance->LocalizationConfig.GetItem(_PairID, _Shuffle, _ShuffleCount, false));
    else
        Icon->Picture = HogScene::Instance->GetIcon(ID);
}
}
