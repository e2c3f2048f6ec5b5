// The last word on a lost play: how far the player got, and the choice of more seconds, a fresh start or the lobby.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/Play/Windows/TimeOutDialog.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
class ReplayDialog : public Singleton<ReplayDialog, TimeOutDialog>
{
public:
    Ref<Label> PlayCaption;
    Ref<Label> BuyCaption;
    Ref<Label> Completed;
    Ref<Image> Progress;

    void Show() override;
    void OnBuy() { BuySeconds(SoundName::AnyBuy); }
    void OnReplay();
    void OnClose() override;
};
}
