/*
 * Times the engine's drawing against a plain SDL loop over the same pictures, and times the
 * stepping of a large scene that is not drawn. Both measures build their scene through Open, which
 * registers the builder under one name, loads it and steps the harness. The two drawing loops
 * share the display's renderer, so each must set the state it relies on. Results go through
 * Percentile, where they are samples, and end up in the caller's report.
 */
#include "Measures.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sdl/Display.h"
#include "Engine/Render/Texture.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"
#include "Tests/Support/Harness.h"

#include <SDL.h>

namespace Lanternfold
{
namespace
{
constexpr int SpriteCount = 150;
constexpr int SpriteSide = 96;

Bitmap Pattern(int width, int height, std::uint8_t alpha)
{
    Bitmap bitmap(width, height);
    // BareTexture picks the blend mode from this flag, so it must agree with the alpha written
    // below: 255 means no blending, 160 means blending.
    bitmap.Opaque = alpha == 255;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.At(x, y) = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y), alpha};
    return bitmap;
}

// The top left corner of a sprite in window pixels.
Vec2 SpriteCorner(int index)
{
    // The remainders keep the whole sprite inside the window: x stays below 1280 - 96 = 1184 and y
    // below 720 - 96 = 624. Sprite 15 lands at 1245 % 1184 = 61 and 705 % 624 = 81.
    return Vec2(index * 83 % (BenchWidth - SpriteSide), index * 47 % (BenchHeight - SpriteSide));
}

std::shared_ptr<SDL_Texture> BareTexture(SDL_Renderer* renderer, const Bitmap& bitmap)
{
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.Width, bitmap.Height);
    // The last argument is the length of a row in bytes, four for each RGBA pixel.
    SDL_UpdateTexture(texture, nullptr, bitmap.Pixels.data(), bitmap.Width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, bitmap.Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The deleter destroys the texture with its last owner. SDL also frees textures with their
    // renderer, so the pointer must be gone before the renderer is.
    return {texture, SDL_DestroyTexture};
}

void Open(Harness& game, SceneBuilder builder)
{
    SceneManager::Register("Bench", std::move(builder));
    SceneManager::Load("Bench");
    game.Step(2);
}
}

double Percentile(std::vector<double> values, double fraction)
{
    std::ranges::sort(values);
    // The fraction must lie between 0 and 1. With 300 values and 0.5 the index is 149.5, cut to
    // 149, so the result is a measured value and not an average of two.
    return values.empty() ? 0 : values[std::size_t(fraction * double(values.size() - 1))];
}

void MeasureDrawing(Display& display, Report& report)
{
    const Bitmap backdrop = Pattern(1920, 1080, 255), sprite = Pattern(128, 128, 160);
    Harness game;
    Open(game, [&](Node root) {
        root->AddChild("Backdrop")->Stretch()->Add<Image>(Sprite(Texture::FromBitmap(backdrop)));
        const Sprite picture(Texture::FromBitmap(sprite));
        // The bare loop places sprites in pixels and the scene in units, so this factor makes both
        // pictures the same size. The negated y below moves sprites down as y grows, as in the
        // bare loop.
        const float unit = 1 / Screen::PixelsPerUnit();
        for (int i = 0; i < SpriteCount; ++i)
            root->AddChild("Sprite")
                ->Place(Anchor::TopLeft, SpriteCorner(i) * Vec2(unit, -unit), Vec2(SpriteSide * unit))
                ->Add<Image>(picture);
    });

    SDL_Renderer* renderer = display.Renderer();
    const auto bareBackdrop = BareTexture(renderer, backdrop), bareSprite = BareTexture(renderer, sprite);
    const auto bareFrame = [&] {
        // The engine's frames use the same renderer, and a clip rectangle left over from them
        // would cut this picture.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, bareBackdrop.get(), nullptr, nullptr);
        for (int i = 0; i < SpriteCount; ++i)
        {
            const SDL_FRect place{SpriteCorner(i).x, SpriteCorner(i).y, SpriteSide, SpriteSide};
            SDL_RenderCopyF(renderer, bareSprite.get(), nullptr, &place);
        }
        SDL_RenderPresent(renderer);
    };
    const auto engineFrame = [&] {
        game.Step();
        display.Gather();
        display.Show();
    };

    // Turn about, so that whatever else the machine does weighs on both alike.
    std::vector<double> bare, engine;
    for (int frame = 0; frame < 300; ++frame)
    {
        bare.push_back(MillisecondsOf(bareFrame));
        engine.push_back(MillisecondsOf(engineFrame));
    }
    report.push_back({"bare_ms", Percentile(bare, 0.5), "a backdrop and 150 sprites through a bare SDL loop"});
    report.push_back({"engine_ms", Percentile(engine, 0.5), "the same through the engine"});
    report.push_back(
        {"bare_ratio", Percentile(engine, 0.5) / Percentile(bare, 0.5), "the engine against the bare loop"});
}

void MeasureStepping(Report& report)
{
    constexpr int Windows = 40, ActiveWindows = 4, ObjectsEach = 50, Seconds = 600;
    Harness game;
    Open(game, [](Node root) {
        for (int w = 0; w < Windows; ++w)
        {
            const Node window = root->AddChild("Window");
            for (int i = 1; i < ObjectsEach; ++i)
            {
                const Node part = window->AddChild("Part")->SetSize({100, 40});
                part->Add<Image>(Color::White);
                // Of the 49 parts in a window, 9 become buttons (5, 10 to 45), 10 labels (1, 6 to
                // 46) and 5 animations (2, 12 to 42). The other 25 stay plain images. With the
                // window itself that makes 50 objects, or 2,000 in 40 windows.
                if (i % 5 == 0)
                    part->Add<Button>();
                else if (i % 5 == 1)
                    part->Add<Label>("A caption");
                else if (i % 10 == 2)
                    part->Add<Animation>(Clip().Animate(part, Property::Scale, {{0, 1}, {1, 2}}).Looping(), true);
            }
            window->SetActive(w < ActiveWindows);
        }
    });
    // The 600 simulated seconds are 600,000 ms, so stepping them in 2,000 ms would give 300 times
    // real time.
    report.push_back({"simulated_speed", Seconds * 1000 / MillisecondsOf([&game] { game.Wait(Seconds); }),
                      "2,000 objects stepped without drawing, times real time"});
}
}
