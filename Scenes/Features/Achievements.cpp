/*
 * Builds a window with a line of total progress above a scrolling list that has one row per
 * achievement type. The builders make the widgets and store references to them in
 * UIAchievementPanel and AchievementsDialog, whose scripts work on them from then on. Rows are
 * added in the order of the enum's values, so a type's number is also its index in Panels.
 */
#include "Scenes/Features/Achievements.h"

#include "Scenes/Kit/Kit.h"
#include "Scenes/Kit/ScrollTrack.h"
#include "Scripts/Features/Achievements/AchievementsDialog.h"

namespace Lanternfold
{
namespace
{
void BuildMedal(Ref<UIAchievementPanel> panel, Node row)
{
    const auto stand = Kit::Box(row, "Medal").Dock(Anchor::Left, 132, {10, 0, 0, 0});
    // Level 0 has a cup of its own, so there is one cup more than there are stars: Cups needs
    // TopLevel + 1 places, Stars and StarsEmpty TopLevel.
    for (int level = 0; level <= UIAchievementPanel::TopLevel; ++level)
        panel->Cups[level] = Format("Art/Achievements/medal_{0}", level);
    panel->Cup = Kit::Picture(stand).At(Anchor::Center, {0, 2});
    // The icon is a child of the cup, so it stays centred on the cup wherever that is placed.
    panel->Icon = Kit::Picture(panel->Cup->Owner()).At(Anchor::Center);
    for (int star = 0; star < UIAchievementPanel::TopLevel; ++star)
    {
        // Stars 0, 1 and 2 stand at x = -32, 0 and 32, with the middle one 5 lower. The "- 1"
        // centres three stars; another TopLevel needs another offset.
        const Vec2 place{float(star - 1) * 32, star == 1 ? 12 : 17};
        // The dark star has the same size and place as the bright one added after it, so it
        // appears where the bright one is hidden.
        panel->StarsEmpty[star] =
            Kit::Picture(stand, Kit::Icon("star"), 34).At(Anchor::Bottom, place).Tint(Color::Hex(0x203c50));
        panel->Stars[star] = Kit::Picture(stand, Kit::Icon("star"), 34).At(Anchor::Bottom, place);
    }
}

Ref<Label> BuildDiamonds(Node parent, float height)
{
    const auto row = Kit::Row(parent, 4).Dock(Anchor::Top, 48, {0, height, 0, 0});
    Kit::Picture(row, Kit::Icon("diamond"), 44);
    return Kit::Text(row, {}, Kit::Outlined).FontSize(28);
}

void BuildAward(Ref<UIAchievementPanel> panel, Node row)
{
    const auto area = Kit::Box(row, "Award").Dock(Anchor::Right, 190, {0, 10, 18, 10});
    // The reward, the award button and the stamp overlap in one area. Nothing here hides any of
    // them, so the panel's script has to choose.
    panel->RewardPanel = Kit::Panel(area, Kit::Skin::Inset).Named("Reward").Fill({8, 14});
    Kit::Text(panel->RewardPanel, StringName::QuestReward, Kit::Small).Dock(Anchor::Top, 30, {8, 8, 8, 0});
    panel->RewardValue = BuildDiamonds(panel->RewardPanel, 40);

    const auto button = Kit::PrimaryButton(area, StringName::AchievementAward)
                            .Named("Collect")
                            .Fill({0, 6})
                            .OnClick(panel, &UIAchievementPanel::OnAwardClick);
    button.Caption()->Owner()->Dock(Anchor::Top, 38, {16, 12, 16, 0});
    panel->AwardButton = button;
    panel->AwardValue = BuildDiamonds(button->Squeezed, 48);

    panel->TakenCaption = Kit::Stamp(area, StringName::AwardTaken, Kit::Colors::Brass).Size(186, 70).At(Anchor::Center);
}

Ref<UIAchievementPanel> BuildRow(Node list, AchievementType type)
{
    const auto row = Kit::Panel(list, Kit::Skin::Slot).Named(EnumName(type)).Height(150).With<UIAchievementPanel>();
    BuildMedal(row, row);
    // The medal ends at 10 + 132 = 142 from the left and the award takes 190 + 18 = 208 from the
    // right, so margins of 150 and 220 clear both.
    const auto task = Kit::Box(row, "Task").Fill({150, 12, 220, 20});
    row->Title = Kit::Text(task, {}, Kit::Heading).Align(Anchor::Left).Dock(Anchor::Top, 38);
    row->Description = Kit::Text(task).FontSize(21).Align(Anchor::Left).Fill({0, 36, 0, 32});
    row->Progress = Kit::ProgressBar(task).Dock(Anchor::Bottom, 32);
    BuildAward(row, row);
    return row;
}
}

void BuildAchievements(Node parent)
{
    auto [dialog, body] =
        Kit::Window<AchievementsDialog>(parent, {.Size = {940, 660}, .Title = StringName::AchievementTitle});
    dialog->UIAwardTemplate = Kit::Award;

    const auto total = Kit::Row(body, 10).Dock(Anchor::Top, 56);
    Kit::Picture(total, Kit::Icon("trophy"), 54);
    dialog->Progress = Kit::ProgressBar(total, Kit::Colors::Amber).Width(420);

    dialog->Scroll = Kit::WithScrollBar(Kit::ScrollList(body, {.StretchChildren = true}).Fill({0, 60, 16, 0}));
    for (int type = 0; type < AchievementTypeCount; ++type)
        dialog->Panels.push_back(BuildRow(dialog->Scroll->Content, AchievementType(type)));
}
}
