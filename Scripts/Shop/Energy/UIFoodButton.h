// One food of the energy panel. A tap eats one; with none left it gets one, for diamonds or for a video.
#pragma once

#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"

namespace Lanternfold
{
struct FoodConfig;

class UIFoodButton : public Component
{
public:
    std::string FoodID;
    bool Video = false;
    Ref<Button> UseButton;
    Ref<Image> Picture;
    Ref<Label> EnergyReward;
    Ref<Label> Count;
    // Says that there is no video just now.
    Ref<Label> VideoTimer;
    // One of these three faces is shown; the price is written on the last.
    Node UsePanel;
    Node AdPicture;
    Node CostPanel;
    Ref<Label> CostValue;

    void Show();
    void OnClick();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFrame() override;
    int FoodCount() const;
    void Setup();
    void Eat(const FoodConfig& food);
    void Buy(const FoodConfig& food);
    void ShowVideo();
    void VideoCallback();

    // Towards the next look for a video.
    float _Timer = 0;
};
}
