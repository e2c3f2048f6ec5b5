// The area that the game is drawn in. Screen points are its pixels, counted from the lower left corner. Its size is
// fixed for a run: a window that is resized letterboxes it.
#pragma once

#include "Engine/Core/Math.h"

#include <filesystem>

namespace Lanternfold
{
class Screen
{
public:
    static constexpr float CanvasHeight = 768;

    static int Width() { return _Width; }
    static int Height() { return _Height; }
    static Vec2 Size() { return Vec2(_Width, _Height); }
    static float Aspect() { return float(_Width) / float(_Height); }
    static Vec2 CanvasSize() { return {CanvasHeight * Aspect(), CanvasHeight}; }

    // Between screen points and the interface's world, which is the canvas with its origin in the centre.
    static float PixelsPerUnit() { return float(_Height) / CanvasHeight; }
    static Vec2 ToCanvas(Vec2 screenPoint) { return (screenPoint - Size() * 0.5f) / PixelsPerUnit(); }
    static Vec2 FromCanvas(Vec2 canvasPoint) { return canvasPoint * PixelsPerUnit() + Size() * 0.5f; }

    // Writes the frame as it stands to a PNG file. A failure is logged.
    static bool Capture(const std::filesystem::path& file);

private:
    friend class Application;

    static inline int _Width = 1280;
    static inline int _Height = 720;
};
}
