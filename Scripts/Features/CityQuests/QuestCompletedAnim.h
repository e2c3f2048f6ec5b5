// The end of a quest, played where its marker stood: the sign closes in on the crook, who ends up behind bars.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/Features/CityQuests/CityQuestsConfig.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
class QuestCompletedAnim : public Component
{
public:
    Ref<SimpleAnimationComponent> Anim;
    Ref<Image> Icon;
    Ref<Image> CrimeIcon;
    // Once, with the place where the crook was caught.
    Event<Vec2> EndEvent;

    void Play(CityQuestType questType);

private:
    void EndedHandler();
};
}
