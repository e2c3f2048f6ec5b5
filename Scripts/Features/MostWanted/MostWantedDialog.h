// The wall with the photos of the criminals that the player has caught. A tap on one tells what they did.
#pragma once

#include "Engine/UI/ScrollView.h"
#include "Scripts/Features/FeatureScreen.h"
#include "Scripts/Features/MostWanted/UIMostWantedContainer.h"

namespace Lanternfold
{
class MostWantedDialog : public FeatureScreen
{
public:
    // The next opening goes to the newest photo and opens its tooltip.
    static inline bool ShowLast = false;

    std::vector<Ref<UIMostWantedContainer>> Containers;
    Ref<ScrollView> Scroll;

    void Show() override;
    // Logs a missing photo, and gives none.
    static Sprite GetPhoto(const std::string& id);

private:
    void Setup();
    void SnapTo();
    void FadedInHandler();
    void ClickHandler(const std::string& id, Node rt, Vec2 anchor, float gap);

    Ref<UIMostWantedPanel> _LastPanel;
    Ref<UIMostWantedContainer> _LastContainer;
};
}
