// A player's picture on a leaderboard, with the level and a gold frame for a VIP. It is dark, under a spinner, until
// the picture has been fetched.
#pragma once

#include "Engine/Core/Numbers.h"
#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"

namespace Lanternfold
{
class UIPlayerPortrait : public Component
{
public:
    Ref<Image> Avatar;
    Sprite DefaultAvatar;
    Node FrameVip;
    Node FrameBlue;
    Node Indicator;
    Node LevelPanel;
    Ref<Label> Level;

    void SetupPlayer(int level, bool vip)
    {
        LevelPanel->SetActive(true);
        Level->SetText(ToText(std::max(level, 1)));
        SetFrame(vip);
    }

    void SetupNobody()
    {
        LevelPanel->SetActive(false);
        SetFrame(false);
    }

    void AwaitAvatar()
    {
        Avatar->Tint = Color::Black;
        Indicator->SetActive(true);
    }

    void SetupAvatar(const Sprite& picture)
    {
        Avatar->Picture = picture ? picture : DefaultAvatar;
        Avatar->Tint = Color::White;
        Indicator->SetActive(false);
    }

private:
    void SetFrame(bool vip)
    {
        FrameVip->SetActive(vip);
        FrameBlue->SetActive(!vip);
    }
};
}
