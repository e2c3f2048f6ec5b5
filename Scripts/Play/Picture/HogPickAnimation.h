// Takes one layer of a found item out of the picture: it plays its clip, and is gone.
#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Clip.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Play/LocationAPI.h"
#include "Scripts/Play/Picture/HogWorld.h"

namespace Lanternfold
{
class HogPickAnimation : public Component
{
public:
    // The item leaves its place among the furniture for the very front.
    void PlayObjectPick()
    {
        Owner()->SetParent(Owner()->GetAbove<HogWorld>()->Owner(), true);
        Play(LocationAPI::Instance->ObjectPick(Owner()));
    }

    void PlayObjectShadowDisappear() { Play(LocationAPI::Instance->ObjectShadowDisappear(Owner())); }

private:
    void Play(Clip clip)
    {
        const auto animation = Owner()->Add<Animation>(std::move(clip));
        animation->EndedEvent.Add(this, [this](const std::string&) { Owner()->SetActive(false); });
        animation->Play();
    }
};
}
