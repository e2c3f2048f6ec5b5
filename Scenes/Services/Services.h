// The managers of the online services and platforms, and the scenes that belong to them.
#pragma once

#include "Engine/Scene/Object.h"

namespace Lanternfold
{
// For the first scene: the managers stay for the whole run.
void BuildServices(Node parent);
// "ProfileLoader" and the developer scenes.
void RegisterServiceScenes();
// The episode map's invite-friends window.
void BuildInviteFriends(Node canvas);
}
