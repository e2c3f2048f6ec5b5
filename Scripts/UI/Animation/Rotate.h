// Spins its object about the vertical axis, like a coin on a table.
#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class Rotate : public Component
{
private:
    static constexpr float DegreesPerSecond = 100;

    void OnFrame() override { Owner()->Turn += Time::Delta() * DegreesPerSecond; }
};
}
