// A quest's marker on the city map.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/Features/CityQuests/CityQuestsData.h"
#include "Scripts/Story/Map/MapMarker.h"

namespace Lanternfold
{
class UICityQuestButton : public MapMarker
{
public:
    Ref<Image> Icon;
    // While the tutorial listens, the map hears nothing.
    Event<CityQuestPtr> OnTutorialClickEvent;
    Event<CityQuestPtr> OnClickEvent;

    void Setup(CityQuestPtr data);
    const CityQuestPtr& CityQuestData() const { return _CityQuestData; }
    void OnClick();

private:
    CityQuestPtr _CityQuestData;
};
}
