// The prize written on one sector of the wheel.
#pragma once

#include "Engine/Core/Numbers.h"
#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"

namespace Lanternfold
{
class UIDailyRewardItem : public Component
{
public:
    Ref<Image> Picture;
    Ref<Label> Caption;

    void Setup(Sprite picture, int amount, Color color)
    {
        Picture->Picture = std::move(picture);
        Caption->SetText(ToText(amount));
        Caption->Tint = color;
    }
};
}
