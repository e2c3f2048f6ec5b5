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
            if (const Rect each = object->WorldRect(); object->IsActiveSelf())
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

void TutorialSpotlight::Advise(const char* captionID)
{
    Appear(
        captionID,
        [] {
            return Rect::Around({0, 0}, {0, 0.5f * Screen::CanvasHeight});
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

// Above or below the light, on whichever side has more room; beside it when neither has enough.
void TutorialSpotlight::PlaceBubble(const Rect& light)
{
    const Vec2 half = BubbleRT->Size() / 2.0f;
    const Vec2 limit = Screen::CanvasSize() / 2.0f - half - ScreenMargin;
    const Vec2 side = glm::mix(Vec2(1), Vec2(-1), glm::greaterThan(light.Center(), Vec2(0)));
    const Vec2 touching = light.Center() + side * (light.Size() / 2.0f + half);
    const int axis = std::abs(touching.y) <= limit.y ? 1 : 0;
    Vec2 place = light.Center();
    if (!light.IsEmpty())
        place[axis] = touching[axis] + side[axis] * (_Control ? BubbleGap : ScreenMargin);
    BubbleRT->Position = glm::clamp(place, -limit, limit);
    // The hand comes from the middle of the screen, so that it never leaves it.
    Hand->Scale = {-side.x, -side.y};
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
