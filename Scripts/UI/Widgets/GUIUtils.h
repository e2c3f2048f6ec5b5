// Measures of text, and ways from the screen or from a camera's world onto a canvas.
#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Text/Label.h"

namespace Lanternfold::GUIUtils
{
inline int GetLengthOfMessage(std::string message, std::string font, float fontSize)
{
    return int(
        std::ceil(Label(std::move(message), {.Font = std::move(font), .Size = fontSize, .Rich = false}).Measure().x));
}

// The results are measured from the middle of the canvas, which stands for the camera's viewport.
inline Vec2 ScreenToCanvas(const Camera& camera, Node canvas, Vec2 screenPoint)
{
    const Rect view = camera.PixelRect();
    return (screenPoint - view.Center()) / view.Size() * canvas->Size();
}

inline Vec2 WorldToCanvas(const Camera& camera, Node canvas, Vec2 worldPoint)
{
    return ScreenToCanvas(camera, canvas, camera.WorldToScreen(worldPoint));
}
}
