// The brass scroll bar of a long list.
#pragma once

#include "Scenes/Kit/Layout.h"

namespace Lanternfold::Kit
{
// Puts it just outside the list's right edge, so place the list first. Gives the list back.
Piece<ScrollView> WithScrollBar(Piece<ScrollView> list);
}
