/*
 * Creates the popup's window under its own node, or destroys that node when the config cannot be
 * shown.
 */
#include "Scripts/Story/Popups/PopupDesc.h"

#include "Engine/Core/Log.h"

namespace Lanternfold
{
template <class Window>
Ref<Dialog> PopupDesc::Open(const Template<Window>& prefab, bool hasFrames)
{
    if (!hasFrames)
    {
        Log::Error("Popup without frames: {0}", Config.Name);
        Owner()->Destroy();
        return nullptr;
    }
    const Ref<Window> window = Instantiate(prefab, Owner());
    window->Show(Config);
    return window;
}

Ref<Dialog> PopupSimpleDesc::Show()
{
    return Open(PopupSimplePrefab, !Config.FrameList.empty());
}

Ref<Dialog> Popup2Desc::Show()
{
    // One mute frame rejects the whole popup, because Popup2Dialog reads the first caption of each
    // frame without a check.
    const auto isMute = [](const Popup2RecordDesc& frame) { return frame.Captions.empty(); };
    return Open(Popup2Prefab, !Config.Frames.empty() && std::ranges::none_of(Config.Frames, isMute));
}
}
