// Arranges its object's active children in a row, a column or a grid. It runs when the object is built, active or not,
// and at the end of any frame in which sizes, texts or the tree changed.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
enum class LayoutKind
{
    Row,
    Column,
    Grid
};

struct LayoutSettings
{
    LayoutKind Kind = LayoutKind::Column;
    float Spacing = 0;
    Insets Padding;
    // Where the children gather when there is room to spare, as in Anchor.
    Vec2 Align = Anchor::Center;
    // Children of a row take its height, children of a column its width. Along the group, see Object::Flex.
    bool StretchChildren = false;
    // The object takes the size of its children.
    bool FitWidth = false;
    bool FitHeight = false;
    // A grid fills row by row. With no column count it takes as many as fit, or as many as Rows needs.
    Vec2 CellSize{100};
    int Columns = 0;
    int Rows = 0;
};

class LayoutGroup : public Component
{
public:
    LayoutSettings Settings;

    explicit LayoutGroup(LayoutSettings settings = {}) : Settings(settings) {}

    // Lays out the object and all below it now: its groups, and its labels that fit their text.
    static void Force(Node object);

private:
    void OnLayout() override;
    void ArrangeLine(const std::vector<Object*>& items, int along);
    void ArrangeGrid(const std::vector<Object*>& items);
    Rect FitAround(Vec2 contentSize);
};
}
