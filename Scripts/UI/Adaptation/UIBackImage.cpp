/*
 * Sizes a background picture so that it just covers the view in its own proportions, with the
 * excess hanging over one pair of edges.
 */
#include "Scripts/UI/Adaptation/UIBackImage.h"

#include "Engine/Render/Screen.h"
#include "Scripts/App/Globals.h"

namespace Lanternfold
{
void UIBackImage::OnStarted()
{
    if (Picture->Picture)
        Setup(Picture->Picture);
}

void UIBackImage::Setup(const Sprite& sprite)
{
    if (!DoNotUseBackColor)
        Picture->Tint = Globals::BackColor;
    Owner()->SetActive(bool(sprite));
    if (!sprite)
        return;
    Picture->Picture = sprite;
    Setup();
}

void UIBackImage::Setup()
{
    const Vec2 native = Picture->Picture.NativeSize();
    const float aspect = native.x > 0 && native.y > 0 ? native.x / native.y : Screen::Aspect();
    const float viewHeight = Camera ? 2 * Camera->OrthographicSize : Screen::CanvasHeight;
    // On a 2:1 screen a 16:9 picture becomes 1.125 times the view's height, exactly as wide as the
    // view.
    const float height = viewHeight * std::max(1.0f, Screen::Aspect() / aspect);
    Picture->Owner()->SetSize({height * aspect, height})->SetLocalPosition({0, 0});
}
}
