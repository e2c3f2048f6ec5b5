/*
 * Shares the card's builder and its size, which also sets the list's grid cells.
 */
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
class UILocationPanel;

inline const Vec2 LocationCardSize{250, 222};

Ref<UILocationPanel> BuildLocationCard(Node parent);
}
