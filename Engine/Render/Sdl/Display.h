// The SDL back end of drawing: a window, or a hidden surface for screenshots, that shows what the Painter gathered.
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Render/Painter.h"

#include <filesystem>

struct SDL_Renderer;
struct SDL_Window;

namespace Lanternfold
{
struct DisplayOptions
{
    std::string Title;
    // Without a size the window fills the screen.
    int Width = 0;
    int Height = 0;
    bool VerticalSync = true;
    // Needs no display.
    bool Hidden = false;
};

class Display : public Referable
{
public:
    // Throws an EngineError with one sentence for the player.
    explicit Display(const DisplayOptions& options);
    Display(const Display&) = delete;
    ~Display();

    // The open display or, when there is none, a hidden one.
    static Display& Current();

    Vec2 Size() const;
    // From a point of the window, counted from its top left corner, through the letterbox.
    Vec2 ToScreenPoint(Vec2 windowPoint) const;

    // A frame is gathered, then shown; the benchmark times the two apart.
    void Gather();
    void Show();
    void Capture(const std::filesystem::path& file);

    SDL_Renderer* Renderer() const { return _Renderer.get(); }

private:
    Rect Letterbox() const;
    void UploadMissing();
    void Submit();

    std::shared_ptr<SDL_Window> _Window;
    std::shared_ptr<SDL_Renderer> _Renderer;
    DrawList _List;
};
}
