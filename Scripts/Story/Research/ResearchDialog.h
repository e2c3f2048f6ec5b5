// The research that the story is waiting for: who is at it, and for how long yet. The player may leave, pay diamonds or
// watch a video; once it is done, only collecting the result leaves the window, and the story goes on.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/LayoutGroup.h"
#include "Scripts/Story/Research/ResearchConfig.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class ResearchDialog : public Singleton<ResearchDialog, Dialog>
{
public:
    Ref<SimpleAnimationComponent> Anim;
    Ref<Image> Picture;
    Node ArrowParent;
    Ref<Image> CharacterPicture;
    Ref<Label> Message;
    Node TimerPanel;
    Ref<Label> TimerCaption;
    Node SpeedUpButton;
    Ref<Label> SpeedUp;
    Node AdButton;
    Ref<Label> AdCaption;
    Node CompleteButton;
    Node CloseButton;

    // With a portrait the window is wider, and its content moves to the right.
    Node WindowRT;
    Node TopPanel;
    Node BottonPanel;
    Ref<LayoutGroup> Group;
    int PanelX = 110;
    int Width = 420;
    int WidthFull = 620;
    int Left = 30;
    int LeftFull = 240;

    // Stays shut when the active episode has no research that can be shown.
    void Show() override;
    // The story's form, which reports at once.
    void Show(const std::vector<std::string>& parameters);
    void Close();
    void CloseDialog() override { OnClose(); }

    void OnClose();
    void OnSpeedUp();
    void OnAd();
    void OnComplete();

private:
    void OnDisabled() override;
    void SetupLayout(const ResearchConfig& research);
    void SetupButtons();
    void UpdateTimer();
    void UpdatedHandler();
    void RewardHandler();
    void Complete();
};
}
