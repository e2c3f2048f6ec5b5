/*
 * Builds the two windows of the daily gift: the calendar, and the one with Kate that makes up for
 * a missed day. BuildDailyGift creates both, and each dialog gets references to the parts it has
 * to fill. A day's card carries the looks of all three states at once, so its state can change
 * without rebuilding it.
 */
#include "Scenes/Shop/Daily.h"
#include "Scripts/Shop/DailyGift/DailyGiftDialog.h"
#include "Scripts/Shop/DailyGift/DailyGiftMissDialog.h"
#include "Scripts/Shop/DailyGift/UIDayGiftCard.h"

namespace Lanternfold
{
namespace
{
Ref<UIDayGiftCard> DayCard(Node row)
{
    const auto card = Kit::Box(row, "Day").Size(170, 236).With<UIDayGiftCard>();
    // The backs are stored by state, so the index and the picture have to match. They are created
    // before the texts and pictures, which therefore lie on top.
    card->DayBacks[UIDayGiftCard::Taken] = Kit::Panel(card, DailyArt("leaf_taken"));
    card->DayBacks[UIDayGiftCard::Coming] = Kit::Panel(card, DailyArt("leaf_coming"));
    const auto today = Kit::Box(card, "Today");
    // The halo, the leaf and the sparkles of the current day hang on one node, so they are
    // switched together.
    card->DayBacks[UIDayGiftCard::Today] = today;
    // Negative insets let the halo reach past the card, by 12 at the sides and the bottom and by 4
    // at the top.
    Kit::Pulse(Kit::Panel(today, Kit::Skin::Halo).Fill({-12, -4, -12, -12}).Tint(Kit::Colors::Lamp), 1.04f);
    Kit::Panel(today, DailyArt("leaf_today"));
    Kit::Sparkles(today, {150, 200}, Color::White);

    card->Day = Kit::Text(card, "", Kit::Outlined).Dock(Anchor::Top, 38, {14, 26, 14, 0});
    card->Picture = Kit::Picture(card, {}, 104).At(Anchor::Center, {0, -8});
    // The card holds an icon for each resource type, indexed by the type's value, and can show
    // whichever gift its day brings.
    card->GameResources = ResourceIcons();
    card->Count = Kit::Amount(card, 36).At(Anchor::Bottom, {0, 10});
    card->Checked = Kit::Picture(card, DailyArt("tick"), 104).At(Anchor::Center, {0, -26});
    return card;
}

void BuildCalendar(Node parent)
{
    auto [dialog, body] = Kit::Window<DailyGiftDialog>(
        parent, {.Size = {940, 570}, .Title = StringName::DailyRewardTitle, .Position = {0, -44}});
    const auto week = Kit::Row(body, 2).Dock(Anchor::Top, 240);
    // Cards are added in day order, so an entry's index in Days is its day counted from 0.
    for (int day = 0; day < DailyGiftConfig::DaysPerWeek; ++day)
        dialog->Days.push_back(DayCard(week));

    const auto bar = Kit::Bar(body).Dock(Anchor::Top, 38, {70, 278, 130, 0});
    dialog->Progress = bar.Part("Fill");
    dialog->ProgressCaption = bar.Caption();
    // The goal hangs 70 past the bar's right end, within the inset of 130 left for it, and covers
    // the last 96 - 70 = 26 of the bar.
    const auto goal = Kit::Box(bar, "Goal").Size(96).At(Anchor::Right, {70, 6});
    Kit::Rays(goal, 170);
    Kit::Picture(goal, Kit::Icon("lootbox_gold"), 96).At(Anchor::Center);

    // The bottom margin of 84 keeps the hint above the button.
    Kit::Text(body, StringName::DailyRewardsStreakHint).Dock(Anchor::Bottom, 56, {20, 0, 20, 84});
    dialog->GetButton = Kit::PrimaryButton(body, StringName::DailyRewardGet)
                            .Width(300)
                            .At(Anchor::Bottom)
                            .OnClick(dialog, &DailyGiftDialog::OnGet);
}

void BuildConsolation(Node parent)
{
    auto [dialog, body] = Kit::Window<DailyGiftMissDialog>(
        parent, {.Size = {860, 520}, .Title = StringName::DailyRewardTitle, .Position = {0, -44}});
    const auto kate = Kit::Framed(body, "Art/Story/Sets/city", {260, 390}).At(Anchor::Left, {16, 0});
    // The figure is added last, so it is sent to the back to let the earlier children of the frame
    // lie over it.
    Kit::Backdrop(kate, "Art/Characters/kate/body").Owner()->SendToBack();

    const auto side = Kit::Box(body, "Side").Fill({304, 0, 0, 0});
    const auto bubble = Kit::Panel(side, Kit::Skin::Paper).Dock(Anchor::Top, 170);
    Kit::Text(bubble, StringName::DailyRewardsKate, Kit::Ink).Fill({28, 20});
    // The top inset is the bubble's height and a gap, 170 + 8 = 178, and the bottom one of 90
    // leaves room for the button.
    const auto gifts = Kit::Row(Kit::Panel(side, Kit::Skin::Inset).Fill({8, 178, 8, 90}), 20);
    for (int type = 0; type < int(GameResourceType::Count); ++type)
        dialog->GameResourceCount.push_back(Kit::Reward(gifts, GameResourceType(type)));
    Kit::PrimaryButton(side, StringName::DailyRewardGet)
        .At(Anchor::Bottom)
        .OnClick(dialog, &DailyGiftMissDialog::OnGetAward);
}
}

void BuildDailyGift(Node parent)
{
    BuildCalendar(parent);
    BuildConsolation(parent);
}
}
