// The headquarters: the map's button, the room chooser and the editor of each room.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
class UIOfficeButton;

Ref<UIOfficeButton> BuildOfficeButton(Node parent);
void RegisterRoomScenes();
}
