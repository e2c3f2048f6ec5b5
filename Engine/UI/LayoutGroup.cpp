/*
 * Places the active children of its object in a row, a column or a grid. Each arrangement first
 * adds up the content's size, then calls FitAround, which may resize the object, and only then
 * places the items in the room that it returns. Positions are worked out as lower left corners.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Scene/Lifecycle.h"

namespace Lanternfold
{
namespace
{
// Puts the item's lower left corner there.
void PutAt(Object& item, Vec2 corner)
{
    // The position is that of the pivot: an item of 100 by 40 with a centred pivot lands at the
    // corner plus (50, 20).
    item.SetLocalPosition(corner + item.Size() * item.Pivot());
}

int DivideUp(int count, int by)
{
    // Rounds up, so 7 items by 3 give 3; the divisor must be above 0.
    return (count + by - 1) / by;
}
}

void LayoutGroup::Force(Node object)
{
    Lifecycle::Layout(*object, false);
}

void LayoutGroup::OnLayout()
{
    std::vector<Object*> items;
    for (const auto& child : Owner()->OwnedChildren())
        if (child->IsActiveSelf() && !child->IgnoresLayout)
            items.push_back(child.get());
    if (Settings.Kind == LayoutKind::Grid)
        ArrangeGrid(items);
    else
        ArrangeLine(items, Settings.Kind == LayoutKind::Row ? 0 : 1);
}

// Takes the content's size where asked to, and gives the room inside the padding.
Rect LayoutGroup::FitAround(Vec2 contentSize)
{
    const Vec2 size = contentSize + Settings.Padding.Size();
    if (Settings.FitWidth)
        Owner()->SetWidth(size.x);
    if (Settings.FitHeight)
        Owner()->SetHeight(size.y);
    return Settings.Padding.Inside(Owner()->LocalRect());
}

void LayoutGroup::ArrangeLine(const std::vector<Object*>& items, int along)
{
    const int across = 1 - along;
    // A side that follows its content has no room to share out, so Flex is ignored there and items
    // keep their size.
    const bool flexible = !(along == 0 ? Settings.FitWidth : Settings.FitHeight);
    Vec2 content(0);
    float shares = 0;
    for (const Object* item : items)
    {
        if (flexible && item->Flex > 0)
            shares += item->Flex;
        else
            content[along] += item->Size()[along];
        content[across] = std::max(content[across], item->Size()[across]);
    }
    content[along] += Settings.Spacing * float(std::max(int(items.size()) - 1, 0));
    const Rect room = FitAround(content);
    // Negative when the items need more than the room.
    const float spare = room.Size()[along] - content[along];

    // A row runs from the left, a column from the top.
    const float direction = along == 0 ? 1 : -1;
    // Flexible items use up the spare room, so alignment shifts the line only without them. In a
    // room of 300 with 170 of content, centring leads with 65.
    const float lead = shares > 0 ? 0 : spare * (along == 0 ? Settings.Align.x : 1 - Settings.Align.y);
    float cursor = (along == 0 ? room.Min.x : room.Max.y) + direction * lead;
    for (Object* item : items)
    {
        Vec2 size = item->Size();
        // With 120 to spare, Flex 1 and 3 get 30 and 90. The item's own Flex is in the sum, so it
        // is not 0.
        if (flexible && item->Flex > 0)
            size[along] = std::max(spare, 0.0f) * item->Flex / shares;
        if (Settings.StretchChildren)
            size[across] = room.Size()[across];
        // Must come before PutAt, which reads the item's size.
        item->SetSize(size);

        Vec2 corner;
        corner[along] = along == 0 ? cursor : cursor - size.y;
        corner[across] = room.Min[across] + (room.Size()[across] - size[across]) * Settings.Align[across];
        PutAt(*item, corner);
        cursor += direction * (size[along] + Settings.Spacing);
    }
}

void LayoutGroup::ArrangeGrid(const std::vector<Object*>& items)
{
    const int count = int(items.size());
    const Vec2 step = Settings.CellSize + Settings.Spacing;
    // One spacing is added because the last column has no gap after it: 320 inside, with cells of
    // 100 and gaps of 10, gives 330 / 110 = 3 columns.
    const float width = Owner()->Size().x - Settings.Padding.Size().x + Settings.Spacing;
    const int columns = std::max(Settings.Columns > 0 ? Settings.Columns
                                 : Settings.Rows > 0  ? DivideUp(count, Settings.Rows)
                                                      : int(width / step.x + 0.001f),
                                 1);
    // Without items this would come out as minus one spacing, hence the floor at 0.
    const Vec2 content =
        glm::max(Vec2(std::min(columns, count), DivideUp(count, columns)) * step - Settings.Spacing, 0.0f);
    const Rect room = FitAround(content);
    const Vec2 corner = room.Min + (room.Size() - content) * Settings.Align;
    // The first cell is at the top left and rows run downwards: with 3 columns, item 4 is in
    // column 1 of row 1.
    const Vec2 firstCell(corner.x, corner.y + content.y - Settings.CellSize.y);
    for (int i = 0; i < count; ++i)
    {
        items[i]->SetSize(Settings.CellSize);
        PutAt(*items[i], firstCell + Vec2(i % columns, -(i / columns)) * step);
    }
}
}
