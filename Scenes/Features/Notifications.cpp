/*
 * Builds a hidden stack of news flags, one for each kind of news, on a pole at the left edge of
 * the screen. A helper makes the common flag and files its panel in the dialog under its type; the
 * level and achievement flags then get extra parts for values that the dialog fills in.
 */
#include "Scenes/Features/Notifications.h"

#include "Scenes/Kit/Kit.h"
#include "Scripts/Features/Notifications/NotificationDialog.h"

namespace Lanternfold
{
namespace
{
using PanelType = NotificationDialog::PanelType;

constexpr float FlagWidth = 330;

Kit::Piece<Image> BuildFlag(Ref<NotificationDialog> dialog, Node pole, PanelType type, Sprite icon, StringName caption)
{
    const auto flag =
        Kit::Panel(pole, Sprite("Art/Achievements/flag")).Named(EnumName(type)).Size(FlagWidth, 104).At(Anchor::Left);
    Kit::Text(flag, caption, Kit::Title).FontSize(25).Align(Anchor::Left).Fill({100, 16, 44, 20});
    Kit::Glow(flag, 130).At(Anchor::Left, {-14, 2});
    Kit::Picture(flag, std::move(icon), 76).Named("Icon").At(Anchor::Left, {14, 2});

    // The slide starts one flag width to the left, at -330, and reaches the resting place in 0.4
    // seconds.
    const auto panel = flag.With<UIFlagPanel>();
    panel->Anim = Kit::Animate(
        flag, Clip("Slide").Animate(flag, Property::OffsetX, {{0, -FlagWidth}, {0.4f, 0, Ease::OutCubic}}));
    // The slot is the enum's value, so the order of the calls below does not matter.
    dialog->Panels[std::size_t(type)] = panel;
    return flag;
}
}

void BuildNotifications(Node parent)
{
    const auto dialog = Kit::Overlay<NotificationDialog>(parent, false);
    const Node pole = dialog.Owner()->AddChild("Flags")->Place(Anchor::Left, {0, 80});
    // A flag is 104 high, so a step of 108 leaves a gap of 4 between neighbours.
    dialog->StepY = -108;

    const auto level = BuildFlag(dialog, pole, PanelType::NewLevel, Kit::Decor::Shield, StringName::NotifyNewLevel);
    dialog->Level = Kit::Text(level.Icon()->Owner(), {}, Kit::Outlined).FontSize(32).Fill({10, 10, 10, 16});

    const auto achievement =
        BuildFlag(dialog, pole, PanelType::Achievement, Kit::Icon("trophy"), StringName::NotifyAchievement);
    // Lifts the caption into the upper half: of the flag's 104, 14 above and 52 below are kept
    // free. The diamond and the value go underneath.
    achievement.Caption()->Owner()->Stretch({100, 14, 44, 52});
    Kit::Picture(achievement, Kit::Icon("diamond"), 34).At(Anchor::Left, {100, -15});
    dialog->AchievementValue =
        Kit::Text(achievement, {}, Kit::Outlined).Align(Anchor::Left).Width(120).At(Anchor::Left, {140, -15});

    BuildFlag(dialog, pole, PanelType::EnergyRestored, Kit::Icon("energy"), StringName::NotifyEnergy);
    BuildFlag(dialog, pole, PanelType::CardAdded, Kit::Icon("card"), StringName::NotifyCollection);
    BuildFlag(dialog, pole, PanelType::ResearchCompleted, "Art/Achievements/helpers", StringName::NotifyResearch);
}
}
