// One row of the most-wanted wall.
#pragma once

#include "Scripts/Features/MostWanted/UIMostWantedPanel.h"

namespace Lanternfold
{
class UIMostWantedContainer : public Component
{
public:
    std::vector<Ref<UIMostWantedPanel>> Panels;
};
}
