/*
 * Keeps explicit sizes, flexible shares and content fitting from competing for the same side of an
 * object, and finds or makes an object's button.
 */
#include "Scenes/Kit/Piece.h"

#include "Engine/UI/LayoutGroup.h"

namespace Lanternfold::Kit
{
void StopFitting(Node object, bool width, bool height)
{
    if (const auto label = object->Get<Label>())
    {
        // Passing false leaves a flag as it was, so fixing the width does not stop the height from
        // following the text.
        label->FitsWidth &= !width;
        label->FitsHeight &= !height;
    }
    if (const auto group = object->Get<LayoutGroup>())
    {
        group->Settings.FitWidth &= !width;
        group->Settings.FitHeight &= !height;
    }
}

void SetFlex(Node object, float share)
{
    const auto line = object->Parent()->Get<LayoutGroup>();
    // Flex works along the parent's line. Any parent that is not a row counts as a column, so
    // there the height stops fitting.
    const bool row = line && line->Settings.Kind == LayoutKind::Row;
    StopFitting(object, row, !row);
    object->Flex = share;
}

Ref<Button> ButtonOf(Node object)
{
    if (const auto button = object->Get<Button>())
        return button;
    const auto button = object->Add<Button>();
    button->Target = object->Get<Image>();
    return button;
}
}
