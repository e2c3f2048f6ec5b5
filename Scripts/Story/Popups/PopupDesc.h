// The root of one showing of a popup. It makes the window for its kind of popup, and goes when the window is done.
#pragma once

#include "Scripts/Story/Popups/Popup2Dialog.h"
#include "Scripts/Story/Popups/PopupSimpleDialog.h"

namespace Lanternfold
{
class PopupDesc : public Component
{
public:
    const PopupConfig Config;

    explicit PopupDesc(PopupConfig config) : Config(std::move(config)) {}

    // Empty, after logging, for a popup with nothing to show.
    virtual Ref<Dialog> Show() = 0;

protected:
    template <class Window>
    Ref<Dialog> Open(const Template<Window>& prefab, bool hasFrames);
};

class PopupSimpleDesc : public PopupDesc
{
public:
    Template<PopupSimpleDialog> PopupSimplePrefab;

    using PopupDesc::PopupDesc;
    Ref<Dialog> Show() override;
};

class Popup2Desc : public PopupDesc
{
public:
    Template<Popup2Dialog> Popup2Prefab;

    using PopupDesc::PopupDesc;
    Ref<Dialog> Show() override;
};
}
