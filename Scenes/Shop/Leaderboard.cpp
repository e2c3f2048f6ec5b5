/*
 * Builds the leaderboard screen and the rows and leader card that other windows can reuse. Row
 * makes the common part of a player's line, and the two public row functions choose its skin; the
 * player's own row also gets an offer to log in. Alternative medals, time plates and portrait
 * frames are all created in advance and stored in the panels, so a change of state needs no
 * rebuilding. BuildLeaderboard gives the dialog a row template for the list, one fixed row for the
 * current player and the card of the month's leader.
 */
#include "Scenes/Shop/Daily.h"
#include "Scenes/Shop/LeaderboardParts.h"
#include "Scripts/Services/Leaderboard/LeaderboardDialog.h"

namespace Lanternfold
{
namespace
{
// The position here is the index in PlacePanels, just as a colour's position in TimeColors is its
// index in RightPanels. Reordering either list changes which plate an index selects.
constexpr std::array Medals{"medal_gold", "medal_silver", "medal_bronze", "medal_plain", "medal_out"};
constexpr std::array TimeColors{Color::Hex(0x4d3608), Color::Hex(0x2f3a41), Color::Hex(0x452411), Kit::Colors::Shade};

Kit::Piece<UIPlayerPortrait> PlayerPortrait(Node parent, float side)
{
    const Sprite nobody = "Art/Avatars/no_photo";
    const auto picture = Kit::Portrait(parent, nobody, side, Kit::Decor::PortraitSilver);
    const auto portrait = picture.With<UIPlayerPortrait>();
    portrait->Avatar = picture;
    portrait->DefaultAvatar = nobody;
    portrait->FrameBlue = picture.Part("Ring")->Owner();
    // A negative margin makes the gold frame larger than the picture: by about 7.6 on each side at
    // 54, and 12.6 at 90.
    portrait->FrameVip = Kit::Panel(picture, Kit::Decor::PortraitGold).Fill(-side * 0.14f).Hidden();
    portrait->Indicator = Kit::Spinner(picture, side * 0.6f).At(Anchor::Center).Hidden();
    const auto star = Kit::Picture(picture, Kit::Icon("experience"), 46).At(Anchor::BottomRight, {24, -6});
    // The level's text is a child of the star, so hiding LevelPanel hides both.
    portrait->LevelPanel = star;
    portrait->Level = Kit::Text(star, "", Kit::Outlined).FontSize(20).Fill({0, 4, 0, 0});
    return portrait;
}

Kit::Piece<UILeaderboardPanel> Row(Node parent, Sprite skin)
{
    const auto row = Kit::Panel(parent, std::move(skin)).Named("Row").At(Anchor::Center).With<UILeaderboardPanel>();
    // At anchors the row, but the scroll list must still be able to arrange it, so it is put back
    // under the layout's control.
    row.Size(LeaderboardRowSize.x, LeaderboardRowSize.y).Owner()->IgnoresLayout = false;

    const auto place = Kit::Box(row, "Place").Size(68).At(Anchor::Left, {14, 1});
    // The medals are stacked in one place, and the caption is added after them so that it stays on
    // top.
    for (std::size_t i = 0; i < Medals.size(); ++i)
        row->PlacePanels[i] = Kit::Panel(place, DailyArt(Medals[i]));
    row->PlaceCaption = Kit::Text(place, "", Kit::Outlined).Fill({6, 8});
    // Keeps a long place number on one line inside the 68-wide medal.
    row->PlaceCaption->Style.Wrap = false;
    row->Portrait = PlayerPortrait(row, 54).At(Anchor::Left, {96, 1});
    row->Name = Kit::Text(row).Named("Name").Plain().Align(Anchor::Left).Fill({186, 12, 180, 12});

    const auto time = Kit::Box(row, "Time").Size(148, 48).At(Anchor::Right, {-22, 1});
    for (std::size_t i = 0; i < TimeColors.size(); ++i)
        row->RightPanels[i] = Kit::Panel(time, Kit::Skin::Rounded).Tint(TimeColors[i]);
    row->Timer = Kit::Text(time, "", Kit::Outlined).FontSize(30).Fill(2);
    return row;
}
}

Kit::Piece<UILeaderboardPanel> LeaderboardRow(Node parent)
{
    return Row(parent, Kit::Skin::Slot);
}

Kit::Piece<UILeaderboardPanel> OwnLeaderboardRow(Node parent)
{
    const auto row = Row(parent, Kit::Skin::SlotSelected).Named("OwnRow");
    // The offer takes the same space as the name. In a row 700 wide it runs from 180 to 526 and
    // the name from 186 to 520, so the two are alternatives.
    const auto offer = Kit::Box(row, "Social").Fill({180, 10, 174, 10});
    row->SocialPanel = offer;
    // The right margin of 160 is the width of the button beside the text.
    Kit::Text(offer, StringName::LogInDailyChallenge).FontSize(20).Align(Anchor::Left).Fill({0, 0, 160, 0});
    Kit::TextButton(offer, StringName::Facebook)
        .FontSize(22)
        .Size(160, 64)
        .At(Anchor::Right)
        .OnClick(row, &UILeaderboardPanel::OnFacebook);
    return row;
}

Kit::Piece<UIMonthLeaderPanel> MonthLeaderCard(Node parent)
{
    const auto card = Kit::Panel(parent, Kit::Skin::CardGold).Named("MonthLeader").Size(230, 290);
    const auto leader = card.With<UIMonthLeaderPanel>();
    Kit::Text(card, StringName::MonthlyLeader, Kit::InkHeading).FontSize(22).Dock(Anchor::Top, 58, {20, 18, 20, 0});
    Kit::Picture(card, DailyArt("laurel"), 176).At(Anchor::Center, {0, -2});
    leader->Portrait = PlayerPortrait(card, 90).At(Anchor::Center, {0, 8});
    leader->Name = Kit::Text(card, "", Kit::Ink).Plain().FontSize(22).Dock(Anchor::Bottom, 30, {18, 0, 18, 50});
    leader->Time = Kit::Text(card, "", Kit::InkHeading).Dock(Anchor::Bottom, 38, {18, 0, 18, 16});
    return leader;
}

void BuildLeaderboard(Node parent)
{
    auto [dialog, body] = Kit::FullScreen<LeaderboardDialog>(
        parent, {.Backdrop = "Art/Story/Sets/city", .Title = StringName::TopPlayers, .Hidden = true});
    // A row, so that the board stands in the middle by itself when the month's leader is not shown.
    const auto page = Kit::Row(body, 10).Named("Page").Size(984, 648).At(Anchor::Center);

    const auto board = Kit::Panel(page, Kit::Skin::Plate).Size(744, 648);
    const auto range = Kit::Box(board, "Range").Size(420, 72).At(Anchor::Top, {0, -16});
    Kit::RoundButton(range, Kit::Glyph("left"))
        .Named("Previous")
        .At(Anchor::Left)
        .OnClick(dialog, &LeaderboardDialog::OnPrevRange);
    Kit::RoundButton(range, Kit::Glyph("right"))
        .Named("Next")
        .At(Anchor::Right)
        .OnClick(dialog, &LeaderboardDialog::OnNextRange);
    dialog->RangeCaption = Kit::Text(range, "", Kit::Title).Fill({84, 0});

    // The margins clear the neighbours: the range ends 88 from the top and the list starts at 92;
    // the player's own row ends 102 from the bottom and the list stops at 106.
    const auto well = Kit::Panel(board, Kit::Skin::Inset).Fill({18, 92, 18, 106});
    // Added before the list so that the faint trophy stays behind the rows.
    Kit::Picture(well, Kit::Icon("trophy"), 220).At(Anchor::Center).Tint(Color::White.WithAlpha(0.07f));
    dialog->Scroll = Kit::ScrollList(well, {.Spacing = 0, .Align = Anchor::Top}).Fill(4);
    // The explicit return type turns the Piece from LeaderboardRow into the Ref that the lambda
    // hands out.
    dialog->RowTemplate = [](Node list) -> Ref<UILeaderboardPanel> { return LeaderboardRow(list); };
    dialog->ErrorCaption = Kit::Text(well).Fill(60);
    dialog->CurrentPlayer = OwnLeaderboardRow(board).At(Anchor::Bottom, {0, 18});

    // With this card the row is 744 + 10 + 230 = 984 wide, exactly the page.
    dialog->MonthLeader = MonthLeaderCard(page);
}
}
