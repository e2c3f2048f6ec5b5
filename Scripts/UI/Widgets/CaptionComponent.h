// An amount in its resource's colour, on a rim and a shadow of the darker shade.
#pragma once

#include "Engine/Text/Label.h"

namespace Lanternfold
{
class CaptionComponent : public Component
{
public:
    Ref<Label> Caption;

    explicit CaptionComponent(Ref<Label> caption) : Caption(std::move(caption)) {}

    void Setup(std::string text, Color color, Color shadow)
    {
        Caption->Tint = color;
        Caption->OutlineColor = Caption->ShadowColor = shadow;
        SetText(std::move(text));
    }
    void SetText(std::string text) { Caption->SetText(std::move(text)); }
};
}
