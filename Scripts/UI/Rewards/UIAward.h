// A gain or a loss, such as a coin and "+25", that rises from where it was earned and fades away.
#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Text/Label.h"
#include "Scripts/Data/Profile/GameResource.h"

namespace Lanternfold
{
class UIAward : public Component
{
public:
    // Plays by itself; the award is gone when it stops.
    Ref<Animation> Anim;
    Ref<Label> Caption;

    // At full size whatever the parent's scale, in front of the parent's other children.
    static Ref<UIAward> Create(const Template<UIAward>& awardTemplate, Vec2 worldPosition, Node parent);

    void SetCoin(int amount) { SetAmount(GameResourceType::Coin, amount); }
    void SetDiamond(int amount) { SetAmount(GameResourceType::Diamond, amount); }
    void SetHint(int amount) { SetAmount(GameResourceType::Hint, amount); }
    void SetEnergy(int amount) { SetAmount(GameResourceType::Energy, amount); }
    void SetFood(GameResourceType type);
    // A count of 0 shows the icon alone.
    void Setup(GameResourceType type, int count);

private:
    void OnFrame() override;
    void SetAmount(GameResourceType type, int amount);
};
}
