// The driver's commands: one line in, one line of JSON out. Docs/Architecture.md lists them.
#pragma once

#include "Tests/Support/Harness.h"

namespace Lanternfold
{
class Driver
{
public:
    explicit Driver(Harness& game) : _Game(game) {}

    std::string Answer(std::string_view line);

private:
    Harness& _Game;
};
}
