// One place on the most-wanted wall: an empty frame until a criminal's photo goes up.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"

namespace Lanternfold
{
class UIMostWantedPanel : public Component
{
public:
    Node Frame;
    // Holds the photo and the name.
    Node Poster;
    Ref<Image> Photo;
    Ref<Label> Name;
    // Where the tooltip attaches, and how far off.
    Vec2 AboutAnchor = Anchor::TopRight;
    float Gap = 10;
    // With the criminal's id, the place, AboutAnchor and Gap.
    Event<const std::string&, Node, Vec2, float> ClickEvent;

    void Setup(Sprite photo, std::string id);
    void OnClick();
    void Click() { ClickEvent.Raise(_Id, Owner(), AboutAnchor, Gap); }

private:
    std::string _Id;
};
}
