/*
 * The hit test and the tap both ask the label for the link at a world point, where a negative
 * index means none.
 */
#include "Scripts/UI/Widgets/LinkSelector.h"

#include "Platform/Device.h"

namespace Lanternfold
{
bool LinkSelector::Hits(Vec2 localPoint, const Rect&) const
{
    return Text->LinkAt(Owner()->LocalToWorld(localPoint)) >= 0;
}

void LinkSelector::OnPointerClick(const PointerEvent& pointer)
{
    const int link = Text->LinkAt(pointer.WorldPosition());
    // Without a Callback, or when it returns false, the link's id is opened as the address.
    if (link >= 0 && !(Callback && Callback(link)))
        Device::Current().OpenUrl(Text->LinkId(link));
}
}
