// A room's background, scaled up on screens that are wider than it is.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Render/Screen.h"

namespace Lanternfold
{
class UIBackSprite : public Component
{
public:
    Ref<Image> SpriteRenderer;

    // Multiplies the scale that the picture has, so it is called once.
    void Setup()
    {
        const Node picture = SpriteRenderer->Owner();
        const float aspect = picture->Size().x / picture->Size().y;
        if (Screen::Aspect() > aspect)
            picture->Scale *= Screen::Aspect() / aspect;
    }
};
}
