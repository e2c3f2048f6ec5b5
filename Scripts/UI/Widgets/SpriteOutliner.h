// Turns a copy of a picture that lies behind the original into its outline: the copy is grown about the middle of the
// picture, wherever its pivot is, so that an even rim shows all round.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class SpriteOutliner : public Component
{
public:
    float Size = 1.12f;

private:
    void OnLateFrame() override
    {
        const Node copy = Owner();
        copy->Scale = glm::sign(copy->Scale) * Size;
        copy->Offset = -copy->LocalRect().Center() * glm::sign(copy->Scale) * (Size - 1);
    }
};
}
