// One leaf of the gift calendar: ticked off, lit as today's, or still to come.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/UI/Widgets/CaptionComponent.h"

namespace Lanternfold
{
struct DailyGiftItemConfig;

class UIDayGiftCard : public Component
{
public:
    enum Back
    {
        Taken,
        Today,
        Coming
    };

    Ref<Label> Day;
    Ref<CaptionComponent> Count;
    Node Checked;
    // By Back.
    std::array<Node, 3> DayBacks;
    Ref<Image> Picture;
    // By GameResourceType.
    std::vector<Sprite> GameResources;

    // Days count from 0.
    void Setup(int day);
    static void SetupCount(CaptionComponent& count, const DailyGiftItemConfig& gift);
};
}
