/*
 * Lists cameras as they are created, hands out the running ones in drawing order, and maps world
 * points to screen pixels.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Render/Screen.h"
#include "Engine/Scene/SceneManager.h"

namespace Lanternfold
{
namespace
{
std::vector<Ref<Camera>> Cameras;
}

void Camera::OnCreated()
{
    std::erase(Cameras, nullptr);
    Cameras.emplace_back(this);
}

Ref<Camera> Camera::Main()
{
    return SceneManager::World()->Get<Camera>();
}

std::vector<Ref<Camera>> Camera::All()
{
    std::vector<Ref<Camera>> running = Cameras;
    std::erase_if(running, [](const Ref<Camera>& camera) { return !camera || !camera->IsRunning(); });
    // Stable, so cameras of equal depth keep the order in which they were created.
    std::ranges::stable_sort(running, {}, [](const Ref<Camera>& camera) { return camera->Depth; });
    return running;
}

Rect Camera::PixelRect() const
{
    return {Viewport.Min * Screen::Size(), Viewport.Max * Screen::Size()};
}

Transform Camera::WorldToScreen() const
{
    const Rect pixels = PixelRect();
    // A rectangle 1536 pixels high with a size of 384 gives 1536 / 768 = 2 pixels per unit.
    const float scale = pixels.Height() / (2 * OrthographicSize);
    return Transform::Of(pixels.Center() - Owner()->WorldPosition() * scale, 0, Vec2(scale));
}
}
