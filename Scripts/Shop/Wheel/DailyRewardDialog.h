// The wheel of fortune's screen. The silver side is spun for free once a day; then the wheel turns over to its gold
// side, which takes a ticket a spin. On the way out a video may earn one more spin of the silver side.
#pragma once

#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class UIDailyRewardItem;
class Wheel;
struct DailyRewardItemConfig;

class DailyRewardDialog : public Singleton<DailyRewardDialog, Dialog>
{
public:
    Ref<Button> RotateButton;
    Ref<Button> CloseButton;
    Ref<Lanternfold::Wheel> Wheel;
    // Forward it brings in the hint with its arrow.
    Ref<SimpleAnimationComponent> ArrowAnim;
    Ref<Label> ArrowCaption;
    // By sector.
    std::vector<Ref<UIDailyRewardItem>> Items;
    Ref<SimpleAnimationComponent> TopPanel;
    Sprite AdVideo;
    // By GameResourceName.
    std::vector<Sprite> ResourceSprite;
    Ref<Button> TicketsButton;
    Ref<Button> TicketsPlusButton;
    Ref<Label> TicketsCount;

    void Show() override;
    // After a prize: the wheel is ready again, on its gold side.
    void ShowGold();
    void CloseDialog() override;

    void OnRotate();
    void OnTickets();

private:
    void OnStarted() override { Show(); }

    const std::vector<DailyRewardItemConfig>& Prizes() const;
    void SetupSide();
    void RefreshTickets();
    void SetButtons(bool interactable);
    void ShowArrow();
    Routine TurnOver(bool gold, Action then);
    void Spin();
    void RotationEndedHandler(int sector);
    bool IsBusy() const;
    void OfferHandler(bool accepted);
    void VideoHandler();
    static void Leave();

    bool _Gold = false;
};
}
