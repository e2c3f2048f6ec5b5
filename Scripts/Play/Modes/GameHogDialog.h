// The search from a list: of words, scrambled words or pictures, or for the two halves of each pair.
#pragma once

#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/Hud/GameHogLayout.h"
#include "Scripts/Play/Picture/HogGroup.h"

namespace Lanternfold
{
class GameHogDialog : public Singleton<GameHogDialog, GameDialog>
{
public:
    // Beside the picture on a wide screen, below it on others.
    Ref<GameHogLayout> Layout;

    void Show() override;
    void PrePlay() override;
    void Play() override;
    void Pause(bool value) override;
    void Loose() override;
    void ContinueGame() override;

    // The tutorial's free hint.
    void HintItem(std::string_view itemID);
    // The chosen half of a pair, if any.
    Ref<HogGroup> FirstItem() const { return _FirstItem; }

private:
    void UseHint() override;
    Routine WinSequence() override;

    void FillList();
    void Subscribe();
    void HighlightItems();
    void ItemPickedHandler(Ref<HogGroup> group, Vec2 pos);
    void PairPickedHandler(Ref<HogGroup> group, Vec2 pos);
    void MissedHandler(Vec2 pos);
    void RightAction(Vec2 pos);
    float FullScreenSize() const;
    void SlideCamera(float viewportWidth, float size, float seconds);

    Ref<HogGroup> _FirstItem;
};
}
