// A background picture that covers the whole view without distortion, dimmed unless told otherwise.
#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/Image.h"

namespace Lanternfold
{
class UIBackImage : public Component
{
public:
    Ref<Image> Picture;
    bool DoNotUseBackColor = false;
    // The interface's camera when empty.
    Ref<Lanternfold::Camera> Camera;

    // An empty sprite hides the background.
    void Setup(const Sprite& sprite);
    // Fits the present picture to the view.
    void Setup();

protected:
    void OnStarted() override;
};
}
