/*
 * Adds four round offer buttons to the left side of the map and stores their components in the map
 * dialog. Each builder dresses a MapButton and hands its caption, icon or badge to the component
 * that will change them. The pig bank and the VIP club also get a tooltip, built by one template
 * under a separate parent.
 */
#include "Scenes/Shop/Offers.h"
#include "Scenes/Shop/Wares.h"
#include "Scenes/Story/Map/MapButtons.h"
#include "Scripts/Shop/Miner/UIMinerButton.h"
#include "Scripts/Shop/PigBank/UIPigBankButton.h"
#include "Scripts/Shop/PigBank/UIPigBankPanel.h"
#include "Scripts/Shop/Sale/UISaleButton.h"
#include "Scripts/Shop/Vip/UIVipButton.h"
#include "Scripts/Shop/Vip/UIVipPanel.h"

namespace Lanternfold
{
namespace
{
// T has to provide OnFullscreen, WindowRT, Caption and Anim. The full-screen box is created before
// the window, so it lies beneath and takes clicks from the whole overlay.
template <class T>
Ref<T> BuildTooltip(Node parent)
{
    const auto tooltip = Kit::Overlay<T>(parent);
    Kit::Box(tooltip, "Fullscreen").OnClick(tooltip, &T::OnFullscreen);
    // The margins keep the bubble clear of the button, whichever end lies on it.
    tooltip->WindowRT = Kit::Box(tooltip, "Window").At(Anchor::Center).Size(500, 124);
    const auto bubble = Kit::Panel(tooltip->WindowRT, Kit::Skin::Plate).Fill({60, 0});
    tooltip->Caption = Kit::Text(bubble).FontSize(23).Fill({26, 18});
    // The clip acts on the bubble and not on WindowRT, which stays free to be positioned.
    tooltip->Anim = Kit::Animate(bubble, Kit::Motion::Pop, 0.2f);
    return tooltip;
}

// A small sign on the medal's shoulder.
Node Badge(Node button, Sprite picture)
{
    const auto badge = Kit::Picture(button, std::move(picture), 44).At(Anchor::TopRight, {0, 2});
    Kit::Bob(badge, {0, 4});
    return badge;
}

void BuildSaleButton(const MapSlots& slots)
{
    const auto medal = MapButton(slots.Left, Wares::Art("bundle_2")).Named("Sale");
    // The click goes to the map's own handler, as for the VIP button, while the pig bank and the
    // miner handle theirs in the button component.
    medal.OnClick(slots.Map, &EpisodeMapDialog::OnSaleButtonClick);
    slots.Map->SaleButton = medal.With<UISaleButton>();
    slots.Map->SaleButton->Caption = medal.Caption();
    Badge(medal, Wares::Art("percent"));
}

void BuildPigBankButton(const MapSlots& slots)
{
    const auto medal = MapButton(slots.Left, Kit::Icon("pig")).Named("PigBank");
    const auto button = medal.With<UIPigBankButton>();
    medal.OnClick(button, &UIPigBankButton::OnPigBank);
    // The bar lies across the foot of the medal, and the time to buy a full bank stands under it like any caption.
    const auto bar = Kit::Bar(medal, Kit::Colors::Blue).Size(108, 30).At(Anchor::Bottom, {0, 22});
    // This button has two captions: the one on the bar goes with the progress, and the medal's own
    // shows the time.
    button->ProgressBar = bar.Part("Fill");
    button->ProgressBarCaption = bar.Caption();
    // The node that carries the timer's text, so the panel and the caption are shown and hidden as
    // one.
    button->TimerPanel = medal.Caption()->Owner();
    button->TimerCaption = medal.Caption();
    slots.Map->PigBankButton = button;
    slots.Map->PigBankPanel = BuildTooltip<UIPigBankPanel>(slots.Tooltips);
}

void BuildMinerButton(const MapSlots& slots)
{
    const auto medal = MapButton(slots.Left, MapArt("miner")).Named("Miner");
    const auto button = medal.With<UIMinerButton>();
    medal.OnClick(button, &UIMinerButton::OnClick);
    button->Icon = medal.Icon();
    // The first picture is the one the medal starts with, and the second is its alternative. The
    // component selects by position, so keep the order.
    button->Icons = {MapArt("miner"), Wares::Art("cart")};
    button->TimerCaption = medal.Caption();
    button->Sale = Badge(medal, Wares::Art("percent"));
    button->GetPanel = Kit::Tag(medal, StringName::DailyRewardGet, 116).Height(38).At(Anchor::Bottom, {0, 20});
    slots.Map->MinerButton = button;
}

void BuildVipButton(const MapSlots& slots)
{
    const auto medal = MapButton(slots.Left, Kit::Icon("vip")).Named("Vip");
    medal.OnClick(slots.Map, &EpisodeMapDialog::OnVipSubscription);
    const auto button = medal.With<UIVipButton>();
    button->Timer = medal.Caption();
    // The inner part of the medal is the reference point given to the button, not the whole slot.
    button->Anchor = medal->Squeezed;
    button->Arrow = Badge(medal, Kit::Icon("case"));
    slots.Map->VipButton = button;
    slots.Map->VipPanel = BuildTooltip<UIVipPanel>(slots.Tooltips);
}
}

void BuildOfferButtons(const MapSlots& slots)
{
    // The calls fill the same left slot one after another, so their order is the order of the
    // buttons there.
    BuildSaleButton(slots);
    BuildPigBankButton(slots);
    BuildMinerButton(slots);
    BuildVipButton(slots);
}
}
