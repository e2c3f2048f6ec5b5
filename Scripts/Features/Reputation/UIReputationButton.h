// The map's reputation meter, with the face and the colour of the city's mood.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Features/Reputation/ReputationConfig.h"

#include <array>

namespace Lanternfold
{
class UIReputationButton : public Component
{
public:
    // Where the tooltip opens.
    Node Anchor;
    std::array<Node, ReputationConfig::MoodCount> Smiles;
    std::array<Color, ReputationConfig::MoodCount> ProgressColors{
        Utils::ToColor(237, 48, 1), Utils::ToColor(246, 132, 0), Utils::ToColor(91, 208, 19)};
    Ref<Image> Progress;
    Ref<Label> Caption;

    // Follows the reputation from now until it is disabled.
    void Show();

protected:
    void OnDisabled() override;

private:
    void Setup();
};
}
