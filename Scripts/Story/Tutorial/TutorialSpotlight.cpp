#include "Scripts/Story/Tutorial/TutorialSpotlight.h"

#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
constexpr float LightMargin = 8;
// Leaves room for the hand.
constexpr float BubbleGap = 76;
constexpr float ScreenMargin = 12;

// The light's edge is soft in proportion to its size, so a long target needs more room at its ends. Not so where taps
// pass through the light: there they would reach the neighbours.
Rect LightOn(const Rect& target, bool takesTaps)
{
    constexpr float Long = 200;
    const Vec2 room = glm::max(target.Size() - Long, 0.0f) * (takesTaps ? 0 : 0.2f);
    return Rect::Around(target.Center(), target.Size() + room).Grown(LightMargin);
}
}

TutorialSpotlight::Target TutorialSpotlight::Around(Node object)
{
    return [object] { return object->WorldRect(); };
}

TutorialSpotlight::Target TutorialSpotlight::Around(std::vector<Node> objects)
{
    return [objects = std::move(objects)] {
        std::optional<Rect> all;
        for (const Node& object : objects)
            if (const Rect each = object->WorldRect(); object->IsActive())
                all = all ? Rect{glm::min(all->Min, each.Min), glm::max(all->Max, each.Max)} : each;
        return all.value_or(Rect());
    };
}

void TutorialSpotlight::Setup()
{
    Anim->BackwardEndedEvent.Clear();
    TutorialBase::Setup();
}

void TutorialSpotlight::Explain(const char* captionID, Target target)
{
    Appear(captionID, std::move(target), nullptr);
    TapCatcher->SetActive(true);
    TapHint->SetActive(true);
}

void TutorialSpotlight::PointAt(const char* captionID, Target target, Target control)
{
    Appear(captionID, target, control ? control : target);
}

void TutorialSpotlight::Advise(const char* captionID, Target area)
{
    // A point just inside the area's top edge, with the bubble hanging below it.
    Appear(
        captionID,
        [area] {
            const Rect all = area();
            return Rect::Around({all.Center().x, all.Max.y - LightMargin - ScreenMargin}, {0, 0});
        },
        nullptr);
    CustomImage->Owner()->SetActive(false);
}

void TutorialSpotlight::Appear(const char* captionID, Target target, Target control)
{
    _Target = std::move(target);
    _Control = std::move(control);
    _Light.reset();
    Owner()->SetActive(true);
    CustomImage->Owner()->SetActive(true);
    TapCatcher->SetActive(false);
    TapHint->SetActive(false);
    Hand->SetActive(bool(_Control));
    Caption->SetText(Localization::GetTutorial(captionID));
    Follow();
    Anim->PlayForward();
}

void TutorialSpotlight::Follow()
{
    if (_Control)
        Hand->SetWorldPosition(_Control().Center());
    const Rect light = _Target ? LightOn(_Target(), Hand->IsActiveSelf()) : Rect();
    if (std::exchange(_Light, light) == light)
        return;
    CustomImage->DistanceX = light.Center().x;
    CustomImage->DistanceY = light.Center().y;
    CustomImage->Width = light.Width();
    CustomImage->Height = light.Height();
    CustomImage->GenerateColliders();
    PlaceBubble(light);
}

// Above or below the light on the side towards the middle of the screen, else beside it, else on its far side: the
// first of them that stays on the screen and covers nothing it should keep clear of. When each covers something, the
// one that covers least, the light above all.
void TutorialSpotlight::PlaceBubble(const Rect& light)
{
    constexpr float LightWeight = 10;
    const Vec2 half = BubbleRT->Size() / 2.0f;
    const Vec2 limit = Screen::CanvasSize() / 2.0f - half - ScreenMargin;
    const Vec2 inward = glm::mix(Vec2(1), Vec2(-1), glm::greaterThan(light.Center(), Vec2(0)));
    const float gap = _Control ? BubbleGap : ScreenMargin;
    const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0.0f : rect.Width() * rect.Height(); };

    std::optional<std::pair<float, Vec2>> best;
    for (const auto& [axis, toward] : {std::pair(1, 1.0f), std::pair(0, 1.0f), std::pair(1, -1.0f)})
    {
        const float side = inward[axis] * toward;
        const float touching = light.Center()[axis] + side * (light.Size()[axis] / 2 + half[axis]);
        Vec2 place = light.Center();
        if (!light.IsEmpty())
            place[axis] = touching + side * gap;
        // Above and below, the hand may stand beside the bubble; beside the light, it needs the gap.
        const bool fits = std::abs(axis == 1 ? touching : place[axis]) <= limit[axis];
        place = glm::clamp(place, -limit, limit);

        const Rect bubble = Rect::Around(place, 2.0f * half);
        float covered = LightWeight * area(bubble.Intersection(light));
        for (const Node& object : KeepClear)
            if (object->IsActive())
                covered += area(bubble.Intersection(object->WorldRect()));
        if (fits && covered == 0)
        {
            best = {0, place};
            break;
        }
        // A place off the screen's edge is pushed back onto it, over what lies there.
        if (!best || covered < best->first)
            best = {covered, place};
    }
    BubbleRT->Position = best->second;
    // The hand comes from the middle of the screen, so that it never leaves it.
    Hand->Scale = {-inward.x, -inward.y};
}

void TutorialSpotlight::OnPointerClick(const PointerEvent& pointer)
{
    if (AcceptsTaps())
        OnClick(pointer);
}

void TutorialSpotlight::Leave(Action then)
{
    // The target may be on its way out too.
    if (_Target)
        _Target = [target = _Target()] { return target; };
    _Control = nullptr;
    _Hold->Take();
    Anim->PlayBackward();
    Anim->BackwardEndedEvent.Set(this, [this, then] {
        Anim->BackwardEndedEvent.Clear();
        _Hold->Release();
        then ? then() : Hide();
    });
}

void TutorialSpotlight::FinishAfter(float seconds)
{
    StartRoutine(WaitAndFinish(seconds));
}

Routine TutorialSpotlight::WaitAndFinish(float seconds)
{
    co_await Seconds(seconds);
    Hide();
}
}
