// The reputation meter's tooltip: where the reputation stands, and what the city's mood does to the coins of a play.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/Features/Reputation/ReputationConfig.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"

#include <array>

namespace Lanternfold
{
class UIReputationPanel : public Singleton<UIReputationPanel, DialogAnimated>
{
public:
    // The bonus of each mood; only the present one shows.
    std::array<Ref<Label>, ReputationConfig::MoodCount> Captions;
    Ref<Image> Progress;
    Node WindowRT;

    using DialogAnimated::Show;
    void Show(Vec2 worldPosition);
    void OnFullscreen();

protected:
    void OnDisabled() override;

private:
    void UpdateCaptions();
    void Setup();
};
}
