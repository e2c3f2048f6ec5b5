// Spot the differences: the picture twice, side by side, panned and zoomed as one. A difference is tapped in the
// picture that shows it.
#pragma once

#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/Hud/GameCommonLayout.h"
#include "Scripts/Play/Picture/HogGroup.h"
#include "Scripts/Play/Picture/HogWorld.h"
#include "Scripts/Play/Picture/WorldController.h"

namespace Lanternfold
{
class GameDifferencesDialog : public Singleton<GameDifferencesDialog, GameDialog>
{
public:
    Ref<GameCommonLayout> Layout;
    // Left and right.
    Ref<WorldController> Controller;
    Ref<WorldController> Controller2;
    // Arrows at the pictures' edges, shown where more of the picture lies beyond: it can be dragged that way.
    std::vector<Node> MoreToTheLeft;
    std::vector<Node> MoreToTheRight;

    void Show() override;
    void Play() override;
    void Pause(bool value) override;
    void Loose() override;
    void ContinueGame() override;

private:
    void UseHint() override;
    Routine WinSequence() override;

    void SetupSide(Ref<WorldController> controller, Ref<HogWorld> world, float left);
    void SetInputEnabled(bool enabled);
    void ShowWhereMoreLies();
    void ItemPickedHandler(Ref<HogGroup> group, Vec2 pos);
};
}
