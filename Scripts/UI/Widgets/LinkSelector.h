// Opens the link under a tap on the text of its object. Only the links catch taps; the rest of the text lets them by.
#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Text/Label.h"

namespace Lanternfold
{
class LinkSelector : public Graphic, public PointerListener
{
public:
    Ref<Label> Text;
    // Gets the link's index first, and returns true when it has dealt with it.
    std::function<bool(int)> Callback;

    explicit LinkSelector(Ref<Label> text) : Text(std::move(text)) { RaycastTarget = true; }

    void Draw(Painter&, const Rect&) const override {}
    bool Hits(Vec2 localPoint, const Rect& rect) const override;
    void OnPointerClick(const PointerEvent& pointer) override;
};
}
