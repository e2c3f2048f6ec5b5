// Reveals a picture along its width step by step, over and over: the marching dashes of a path on the event map.
#pragma once

#include "Engine/Render/Image.h"

namespace Lanternfold
{
class MaskableImage : public Component
{
public:
    // The rectangle whose width is revealed, and the image whose fill shows it.
    Node RT;
    Ref<Image> MaskImage;
    // The width of one step, and the seconds between two.
    float SizeX = 18;
    float AnimateTime = 0.3f;

    void Animate(bool value);

protected:
    void OnCreated() override;

private:
    void OnFrame() override;

    bool _Animate = false;
    float _Timer = 0;
    int _Count = 0;
    int _CountMax = 0;
};
}
