/*
 * Keeps the layers of one picture object together, to show, hide, hit-test, highlight and take out
 * as a unit. The layers have to be in place before OnCreated, which reads the position from the
 * Image layer once. Show and Hide both leave the object deaf to taps; Check can succeed only after
 * EnableCollision is set from outside, and PlayPickAnimation clears it again.
 */
#include "Scripts/Play/Picture/HogGroup.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Image.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Picture/HogPickAnimation.h"

namespace Lanternfold
{
void HogGroup::Init(PhotoshopHog::GroupType groupType, int difficulty, int variant, std::string groupID)
{
    _GroupType = groupType;
    _Difficulty = difficulty;
    _Variant = variant;
    _ID = std::move(groupID);
}

void HogGroup::AddLayer(LayerType layerType, Node layer)
{
    if (GetLayer(layerType))
        return Log::Error("Duplicate layer in {0}", Name());
    _Layers.at(std::size_t(layerType)) = layer;
    if (layerType == LayerType::Image)
        _Icon = layer->Get<Image>()->Picture;
}

void HogGroup::SetHitData(PhotoshopHog::CollisionType collisionType, BitArrayN hitData, int hitDataWidth,
                          const Rect& worldRect)
{
    _CollisionType = collisionType;
    _HitData = std::move(hitData);
    _HitDataWidth = hitDataWidth;
    _WorldRect = worldRect;
}

void HogGroup::OnCreated()
{
    if (const Node image = GetLayer(LayerType::Image))
        _Position = image->WorldPosition();
    else
        Log::Write(IsItem() ? LogLevel::Error : LogLevel::Warning, Name() + " no layer Image");
}

void HogGroup::Show()
{
    // Layers are switched on one by one because picking switches them off singly: the cover at
    // once, the image and shadow when their clips end.
    for (const Node& layer : _Layers)
        if (layer)
            layer->SetActive(true);
    Owner()->SetActive(true);
    EnableCollision = false;
}

void HogGroup::Hide()
{
    Owner()->SetActive(false);
    EnableCollision = false;
}

bool HogGroup::Check(Vec2 position) const
{
    if (!Owner()->IsActiveSelf() || !EnableCollision || _CollisionType == PhotoshopHog::CollisionType::None)
        return false;
    // The maximum edges do not count, as they would fall one row or column past the mask.
    if (!_WorldRect.Contains(position) || position.x == _WorldRect.Max.x || position.y == _WorldRect.Max.y)
        return false;
    if (_CollisionType == PhotoshopHog::CollisionType::Box)
        return true;

    // With a mask 4 wide and Min at (10, 20), the point (12.5, 21.2) gives column 2, row 1 and so
    // bit 2 + 1 * 4 = 6. Where the rectangle is larger than the mask, the mask's last row or
    // column is read.
    const int rows = _HitData.Length() / _HitDataWidth;
    int row = int(position.y - _WorldRect.Min.y);
    int column = int(position.x - _WorldRect.Min.x);
    if (row >= rows)
        Log::Warning("{0} out of range {1}", std::exchange(row, rows - 1), Name());
    if (column >= _HitDataWidth)
        Log::Info("{0} out of range {1}", std::exchange(column, _HitDataWidth - 1), Name());
    return _HitData.Get(column + row * _HitDataWidth);
}

void HogGroup::PlayPickAnimation()
{
    // Cleared before the clips start, so that a second tap cannot hit the item while it leaves.
    EnableCollision = false;
    GetLayer(LayerType::Image)->Add<HogPickAnimation>()->PlayObjectPick();
    if (const Node shadow = GetLayer(LayerType::Shadow))
        shadow->Add<HogPickAnimation>()->PlayObjectShadowDisappear();
    if (const Node cover = GetLayer(LayerType::Cover))
        cover->SetActive(false);
}

void HogGroup::HighlightItem()
{
    if (_HighlightGO)
        return Log::Error("Already highlighted {0}", Name());
    const Node image = GetLayer(LayerType::Image);
    const Ref<Image> copy = Instantiate(LocationAPI::Instance->Highlight, Owner());
    copy->Picture = _Icon;
    _HighlightGO = copy->Owner()->SetSize(image->Size())->SetPosition(image->Position);
    _HighlightGO->SetSiblingIndex(image->SiblingIndex());
}

void HogGroup::ClearHighlight()
{
    if (!_HighlightGO)
        return Log::Error("No highlight: {0}", Name());
    // Emptying the handle is what lets HighlightItem run again.
    std::exchange(_HighlightGO, nullptr)->Destroy();
}
}
