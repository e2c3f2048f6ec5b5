// The bar along the top of the screen, with the player's portrait, level and resources. It is also the host of the
// panels that its buttons open: one at a time, over a dark backdrop, with one that can be remembered and come back.
#pragma once

#include "Engine/Serialization/Fields.h"
#include "Scripts/UI/Counters/ProgressScoreCounterComponent.h"
#include "Scripts/UI/Counters/SimpleScoreCounterComponent.h"
#include "Scripts/UI/TopBar/BasePanel.h"

namespace Lanternfold
{
class LootboxPanel;

class TopDialog : public Singleton<TopDialog, Dialog>
{
public:
    enum class PanelType
    {
        None = -1,
        Hint,
        Energy,
        Shop,
        Player,
        Badge
    };
    BOOST_DESCRIBE_NESTED_ENUM(PanelType, None, Hint, Energy, Shop, Player, Badge)

    enum class ElementName
    {
        Player,
        Badge,
        Energy,
        Coins,
        Diamonds
    };

    // The bar itself, and its slide.
    Node TopPanel;
    Ref<SimpleAnimationComponent> Anim;
    // The dark backdrop behind a panel.
    Ref<SimpleAnimationComponent> AnimBack;
    // By PanelType.
    std::array<Ref<BasePanel>, 5> Panels;
    Ref<Lanternfold::LootboxPanel> LootboxPanel;

    Ref<Label> Level;
    Ref<Label> BadgeCount;
    Ref<Label> NextEnergy;
    Ref<SimpleScoreCounterComponent> Coins;
    Ref<SimpleScoreCounterComponent> Diamonds;
    Ref<ProgressScoreCounterComponent> Energy;
    Ref<ProgressScoreCounterComponent> Experience;
    float CounterAnimationTime = 2;

    // The built-in portraits, and the one for a social account without a picture.
    std::vector<Sprite> Avatars;
    Sprite DefaultPhoto;
    Ref<Image> Avatar;
    Node FrameGold;
    Node FrameSilver;

    std::vector<Node> Buttons;
    // By ElementName.
    std::array<Node, 5> Elements;
    // Where the tutorial points and badges fly to.
    Node BadgeCenterRT;
    Node BadgeOriginRT;
    Node PlayerBarCenterRT;
    Event<> TutorialPlayerEvent;

    void Show() override { Show(false); }
    void Show(bool immediate);
    // Takes an open panel with it, and raises HidedEvent at the end.
    void Hide() override;
    void HideImmediate();

    // `rememberCurrent` brings the open panel back when this one closes. `closeDialog` makes the next HidePanel, from
    // whichever panel, hide the whole bar.
    void ShowPanel(PanelType panel, bool rememberCurrent = false, bool closeDialog = false);
    void HidePanel(PanelType panel);
    Ref<BasePanel> GetPanel(PanelType panel) const { return Panels.at(std::size_t(panel)); }
    Node GetElement(ElementName name) const { return Elements.at(std::size_t(name)); }
    bool IsPanelVisible(PanelType panel) const;
    bool IsAnyPanelVisible() const;
    PanelType CurrentPanel() const { return _CurrentPanel; }
    PanelType PreviousPanel() const { return _PreviousPanel; }

    void ShowBack();
    void HideBack();
    void HideButtons(bool value);
    void UpdateAvatar();

    void OnBadges();
    void OnCoins();
    void OnDiamonds();
    void OnEnergy();
    void OnPlayer();
    void OnFullscreen();

protected:
    void OnCreated() override;
    void OnDisabled() override;
    // Counts down to the next energy point. The back key is for the panels.
    void OnFrame() override;

private:
    void Setup();
    void SetupExperience();
    void EnergyChangedHandler(int oldValue, int newValue);
    void RefreshNextEnergy();
    void AvatarLoadedHandler(const Sprite& picture);
    void Subscribe();
    void Unsubscribe();

    void OpenFromButton(PanelType panel, const char* analyticsEvent = nullptr);
    void AfterCurrentPanel(void (TopDialog::*next)());
    void OpenRequestedPanel();
    void ReopenPreviousPanel();
    void FinishHide();

    PanelType _Panel = PanelType::None;
    PanelType _CurrentPanel = PanelType::None;
    PanelType _PreviousPanel = PanelType::None;
    bool _RememberCurrent = false;
    bool _CloseDialog = false;
    bool _NoButtons = false;
    bool _Hiding = false;
    int _NextEnergyTimer = -1;
};
}
