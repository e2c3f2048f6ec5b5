// A one-shot effect picture. Its clip calls AnimationEndedHandler at its end, and the object goes away.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class ImageAnimationComponent : public Component
{
public:
    void AnimationEndedHandler() { Owner()->Destroy(); }
};
}
