#include "Engine/Render/Sdl/Display.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sdl/LostWindow.h"
#include "Engine/Render/Texture.h"

#include <SDL_image.h>
#include <malloc.h>

#include <atomic>
#include <thread>

namespace Lanternfold
{
namespace
{
Ref<Display> Open;

// A texture on the renderer. It may outlive the renderer, which then has freed it already.
struct Upload
{
    std::weak_ptr<SDL_Renderer> Owner;
    SDL_Texture* Handle = nullptr;
    bool Opaque = false;

    ~Upload()
    {
        if (Handle && !Owner.expired())
            SDL_DestroyTexture(Handle);
    }
};

Upload* FindUpload(const Texture& texture, TextureVariant variant, const std::shared_ptr<SDL_Renderer>& renderer)
{
    const auto found = texture.Uploads.find(variant);
    auto* upload = found == texture.Uploads.end() ? nullptr : static_cast<Upload*>(found->second.get());
    return upload && upload->Owner.lock() == renderer ? upload : nullptr;
}

void SendRows(SDL_Texture* handle, const Bitmap& bitmap, Texture::Rows rows)
{
    const SDL_Rect area{0, rows.First, bitmap.Width, rows.End - rows.First};
    SDL_UpdateTexture(handle, &area, &bitmap.At(0, rows.First), bitmap.Width * int(sizeof(Bitmap::Pixel)));
}

std::shared_ptr<Upload> MakeUpload(const std::shared_ptr<SDL_Renderer>& renderer, const Bitmap* bitmap)
{
    const auto upload = std::make_shared<Upload>();
    upload->Owner = renderer;
    if (!bitmap)
        return upload;
    upload->Opaque = bitmap->Opaque;
    upload->Handle = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap->Width,
                                       bitmap->Height);
    if (upload->Handle)
    {
        SDL_SetTextureScaleMode(upload->Handle, SDL_ScaleModeLinear);
        SendRows(upload->Handle, *bitmap, {0, bitmap->Height});
    }
    return upload;
}

SDL_BlendMode ToSdl(BlendMode blend)
{
    constexpr SDL_BlendMode Modes[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE, SDL_BLENDMODE_ADD, SDL_BLENDMODE_MUL};
    return Modes[int(blend)];
}

// Taking the renderer down draws on its window once more, which the graphics driver does not survive once the window is
// gone. The game is ending then, and the process takes both with it.
template <typename Handle, void (*Destroy)(Handle*)>
void DestroyUnlessLost(Handle* handle)
{
    if (!LostWindow::IsLost())
        Destroy(handle);
}

[[noreturn]] void Fail(std::string_view what)
{
    throw EngineError(Format("{0} ({1}).", what, SDL_GetError()));
}

// Left to itself the allocator keeps what decoded pictures once took, in a heap for every thread that decoded one.
void ReturnLargeBlocksToTheSystem()
{
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_ARENA_MAX, 2);
}

void StartVideo(bool hidden)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Left to itself SDL falls back to a driver that shows nothing, and the player would wait in vain.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hidden ? "offscreen,dummy" : "x11,wayland,kmsdrm",
                            hidden ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");
    // SDL learns what the processor can do the first time it is asked, and two threads asking at once (the picture
    // decoders of the first frame) can leave it sure for the rest of the run that there is no SSE2. It then has no
    // sample converters, and every mono sound fails to load. Asked here, once, it is settled before they start.
    SDL_HasSSE2();
    // SDL_VIDEODRIVER can ask for these; they show nothing, and SDL's own events crash on the dummy one.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver();
        !hidden && (driver == "dummy" || driver == "offscreen"))
        throw EngineError(
            Format("The video driver '{0}' shows nothing: start the game without SDL_VIDEODRIVER={0}.", driver));
}
}

Display::Display(const DisplayOptions& options)
{
    ReturnLargeBlocksToTheSystem();
    StartVideo(options.Hidden);
    SDL_DisplayMode mode{.w = options.Width, .h = options.Height};
    const bool fullScreen = options.Width <= 0 && SDL_GetDesktopDisplayMode(0, &mode) == 0;
    const Uint32 flags = options.Hidden ? SDL_WINDOW_HIDDEN
                         : fullScreen   ? SDL_WINDOW_FULLSCREEN_DESKTOP
                                        : SDL_WINDOW_RESIZABLE;
    if (!options.Hidden)
        LostWindow::Begin();
    _Window.reset(
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode.w, mode.h, flags),
        DestroyUnlessLost<SDL_Window, SDL_DestroyWindow>);
    if (!_Window && !LostWindow::IsLost())
        Fail("The window could not be opened");
    // The renderer may make the window anew, so it is watched by name only once that is done.
    _Renderer.reset(SDL_CreateRenderer(_Window.get(), -1, options.VerticalSync ? SDL_RENDERER_PRESENTVSYNC : 0),
                    DestroyUnlessLost<SDL_Renderer, SDL_DestroyRenderer>);
    if (!_Renderer && !LostWindow::IsLost())
        Fail("The window cannot be drawn to");
    if (!options.Hidden)
        LostWindow::Watch(_Window.get());
    Open = this;
}

Display::~Display()
{
    _Renderer.reset();
    _Window.reset();
    if (LostWindow::IsLost())
        return;
    LostWindow::Settle();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display& Display::Current()
{
    if (Open)
        return *Open;
    // Never closed: graphics drivers do not survive being shut down while the process exits.
    static Display& hidden = *new Display({.Width = 16, .Height = 16, .VerticalSync = false, .Hidden = true});
    return hidden;
}

Vec2 Display::Size() const
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_Renderer.get(), &width, &height);
    return Vec2(width, height);
}

Rect Display::Letterbox() const
{
    const Vec2 room = Size() / Screen::Size();
    const Vec2 size = glm::round(Screen::Size() * std::min(room.x, room.y));
    const Vec2 corner = glm::floor((Size() - size) * 0.5f);
    return {corner, corner + size};
}

Vec2 Display::ToScreenPoint(Vec2 windowPoint) const
{
    const Rect area = Letterbox();
    const Vec2 fraction = (windowPoint - area.Min) / glm::max(area.Size(), 1.0f);
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

void Display::Gather()
{
    Painter::PaintFrame(_List, Letterbox());
}

// Nothing is drawn to a window that is gone, and it may go while a new scene's pictures decode.
void Display::Show()
{
    if (LostWindow::IsLostNow())
        return;
    Submit();
    if (!LostWindow::IsLostNow())
        SDL_RenderPresent(_Renderer.get());
}

// A new scene brings dozens of pictures at once, so they are decoded on all cores.
void Display::UploadMissing()
{
    std::vector<std::pair<Texture*, TextureVariant>> missing;
    for (const DrawList::Batch& batch : _List.Batches)
    {
        Texture* texture = batch.Picture;
        if (!texture)
            continue;
        const Upload* upload = FindUpload(*texture, batch.Variant, _Renderer);
        const Texture::Rows changed = std::exchange(texture->Changed, {});
        if (upload && changed.End > changed.First)
            SendRows(upload->Handle, texture->Live, changed);
        else if (!upload && texture->IsLive())
            texture->Uploads[batch.Variant] = MakeUpload(_Renderer, &texture->Live);
        else if (!upload && std::ranges::count(missing, std::pair(texture, batch.Variant)) == 0)
            missing.emplace_back(texture, batch.Variant);
    }
    if (missing.empty())
        return;

    std::vector<std::optional<Bitmap>> bitmaps(missing.size());
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        for (std::size_t i; (i = next++) < missing.size();)
            bitmaps[i] = missing[i].first->Decode(missing[i].second);
    };
    {
        std::vector<std::jthread> workers;
        while (workers.size() + 1 < std::min<std::size_t>(missing.size(), std::thread::hardware_concurrency()))
            workers.emplace_back(decode);
        decode();
    }
    for (std::size_t i = 0; i < missing.size(); ++i)
    {
        const auto [texture, variant] = missing[i];
        if (!bitmaps[i])
            Log::ErrorOnce("Damaged picture: " + texture->Path);
        texture->Uploads[variant] = MakeUpload(_Renderer, bitmaps[i] ? &*bitmaps[i] : nullptr);
        bitmaps[i].reset();
    }
}

void Display::Submit()
{
    UploadMissing();
    SDL_Renderer* renderer = _Renderer.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const DrawList::Batch& batch : _List.Batches)
    {
        const Upload* upload = batch.Picture ? FindUpload(*batch.Picture, batch.Variant, _Renderer) : nullptr;
        if (upload && !upload->Handle)
            continue;
        const std::span points(&_List.Points[batch.FirstPoint], batch.PointCount);
        // Blending costs a software rasterizer dearly, and a backdrop does not need it.
        const bool covers = batch.Blend == BlendMode::Normal && (!upload || upload->Opaque) &&
                            std::ranges::all_of(points, [](const auto& point) { return point.Rgba[3] == 255; });
        const SDL_BlendMode blend = ToSdl(covers ? BlendMode::Solid : batch.Blend);
        if (upload)
            SDL_SetTextureBlendMode(upload->Handle, blend);
        else
            SDL_SetRenderDrawBlendMode(renderer, blend);

        const glm::ivec2 min(glm::round(batch.Clip.Min)), max(glm::round(batch.Clip.Max));
        const SDL_Rect clip{min.x, min.y, max.x - min.x, max.y - min.y};
        if (SDL_RectEmpty(&clip))
            continue;
        SDL_RenderSetClipRect(renderer, &clip);
        constexpr int Stride = sizeof(DrawList::Point);
        SDL_RenderGeometryRaw(renderer, upload ? upload->Handle : nullptr, &points[0].Position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(points[0].Rgba), Stride, &points[0].UV.x, Stride,
                              batch.PointCount, &_List.Indices[batch.FirstIndex], batch.IndexCount, sizeof(int));
    }
}

void Display::Capture(const std::filesystem::path& file)
{
    SDL_Renderer* renderer = _Renderer.get();
    const std::shared_ptr<SDL_Texture> target(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                                SDL_TEXTUREACCESS_TARGET, Screen::Width(),
                                                                Screen::Height()),
                                              SDL_DestroyTexture);
    const std::shared_ptr<SDL_Surface> picture(
        SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 24, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!target || !picture || SDL_SetRenderTarget(renderer, target.get()) != 0)
        Fail("The frame cannot be captured");
    Painter::PaintFrame(_List, {{0, 0}, Screen::Size()});
    Submit();
    const int status = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch);
    SDL_SetRenderTarget(renderer, nullptr);
    if (status != 0 || IMG_SavePNG(picture.get(), file.c_str()) != 0)
        Fail("Cannot write " + file.string());
}

bool Screen::Capture(const std::filesystem::path& file)
{
    try
    {
        Display::Current().Capture(file);
        return true;
    }
    catch (const EngineError& failure)
    {
        Log::Error("{0}", failure.what());
        return false;
    }
}
}
