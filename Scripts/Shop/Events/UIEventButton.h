// The running event's marker on the map.
#pragma once

#include "Scripts/Story/Map/MapMarker.h"

namespace Lanternfold
{
class UIEventButton : public MapMarker
{
public:
    void Setup() { Owner()->SetActive(false); }
};
}
