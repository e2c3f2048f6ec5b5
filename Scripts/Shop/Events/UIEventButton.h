// The marker of the event that is on, with the time it has left. Setting it up starts, replaces or drops the player's
// record by the device's date; a tap takes the event up where the player left it.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/Story/Map/MapMarker.h"

namespace Lanternfold
{
class UIEventButton : public MapMarker
{
public:
    Ref<Label> Caption;
    Node Arrow;
    Ref<Image> Icon;
    Ref<Image> Marker;
    // By event.
    std::vector<Sprite> Icons;
    std::vector<Sprite> Markers;

    void Setup();
    void Show() override;
    // The first event that is on today, or -1. Its time left is remembered.
    int GetCurrentEventByDate();
    void OnClick();

private:
    void OnCreated() override;
    void OnApplicationResumed() override;
    void OnFrame() override;

    void UpdateHandler();
    void HiddenHandler();

    double _TotalTime = 0;
    // Gathered towards the next whole second.
    float _Time = 0;
};
}
