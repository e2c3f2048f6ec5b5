/*
 * Places an award in the world, writes its caption as an icon tag with an optional signed number,
 * and destroys it on the first frame its animation is no longer playing.
 */
#include "Scripts/UI/Rewards/UIAward.h"

#include "Engine/Core/Strings.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
Ref<UIAward> UIAward::Create(const Template<UIAward>& awardTemplate, Vec2 worldPosition, Node parent)
{
    const Ref<UIAward> award = Instantiate(awardTemplate, parent);
    award->Owner()->IgnoresLayout = true;
    award->Owner()->SetWorldPosition(worldPosition);
    // Undoes the parent's scale: under a parent at 0.5 the award gets 2. A determinant of 0 would
    // mean dividing by a collapsed axis.
    if (const Transform above = parent->WorldTransform(); above.Determinant() != 0)
        award->Owner()->Scale = 1.0f / Vec2(glm::length(above.X), glm::length(above.Y));
    return award;
}

void UIAward::SetFood(GameResourceType type)
{
    Caption->SetText(UIOptions::GetTag(type, true));
}

void UIAward::Setup(GameResourceType type, int count)
{
    if (count == 0)
        SetFood(type);
    else
        SetAmount(type, count);
}

void UIAward::SetAmount(GameResourceType type, int amount)
{
    Caption->SetText(UIOptions::GetTag(type, true) + (amount >= 0 ? "+" : "") + ToText(amount));
}

void UIAward::OnFrame()
{
    if (!Anim->IsPlaying())
        Owner()->Destroy();
}
}
