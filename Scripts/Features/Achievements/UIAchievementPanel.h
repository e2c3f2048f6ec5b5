// One row of the achievements window: the medal, what the next level asks, and the diamonds to collect.
#pragma once

#include "Scripts/UI/Counters/UIProgressBar.h"

#include <array>

namespace Lanternfold
{
class UIAchievementPanel : public Component
{
public:
    static constexpr int TopLevel = 3;

    // By level reached. An achievement of one level goes straight from the first to the last.
    std::array<Sprite, TopLevel + 1> Cups;
    // Makes room for the stars.
    float CupOffset = 8;
    Ref<Image> Cup;
    Ref<Image> Icon;
    std::array<Node, TopLevel> Stars;
    std::array<Node, TopLevel> StarsEmpty;
    Ref<Label> Title;
    Ref<Label> Description;
    Ref<UIProgressBar> Progress;
    Node RewardPanel;
    Ref<Label> RewardValue;
    Node AwardButton;
    Ref<Label> AwardValue;
    Node TakenCaption;

    void Setup(int index);
    // Collects the lowest level that has not been paid.
    void OnAwardClick();

protected:
    void OnCreated() override { _CupPosition = Cup->Owner()->Position; }

private:
    void SetupTask();
    void SetupCup();
    void SetupPanel();

    Vec2 _CupPosition{0};
    int _Index = 0;
};
}
