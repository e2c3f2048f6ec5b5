// The location being searched. Its Instance is set exactly while a location's scene is open.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class HogScene : public Singleton<HogScene>
{
};
}
