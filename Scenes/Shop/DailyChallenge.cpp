/*
 * Builds the three windows of the daily challenge: the one that starts it, the progress screen
 * between stages and the result. The first two show the same row of stage cards, made by
 * StageCards, and keep the card references in LocationPreviews. The builders lay out the parts and
 * leave texts such as timers and amounts empty, storing a reference to each in the dialog.
 * Positions are often derived from a card or row size, so these sizes can be changed in one place.
 */
#include "Scenes/Shop/Daily.h"
#include "Scenes/Shop/LeaderboardParts.h"
#include "Scenes/Story/Map/MapButtons.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeData.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeDialog.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeProgressDialog.h"
#include "Scripts/Shop/DailyChallenge/ResultDailyChallengeDialog.h"
#include "Scripts/Shop/DailyChallenge/UILocationPreview.h"

namespace Lanternfold
{
namespace
{
// The stage counts from 0, while the node's name and the number on the card count from 1: stage 0
// is "Stage1". Even stages lean one way and odd ones the other.
Ref<UILocationPreview> StageCard(Node parent, int stage, Vec2 size, Vec2 position)
{
    const auto photo = Kit::Panel(parent, Kit::Skin::Photo).Named(Format("Stage{0}", stage + 1));
    const auto card = photo.At(Anchor::Center, position).Size(size.x, size.y).With<UILocationPreview>();
    card.Tilt(stage % 2 ? -2 : 2);
    // The bottom inset of 52 leaves a strip for the number, which ends at 11 + 40 = 51. The two
    // icons are 60 high and reach up over the picture.
    card->Preview = Kit::Backdrop(card).Fill({16, 16, 16, 52});
    card->GameCardsPreview = MapArt("cards_preview");
    Kit::Text(card, ToText(stage + 1), Kit::InkHeading).Size(40, 40).At(Anchor::BottomLeft, {14, 11});
    card->MecanicIcon = Kit::Picture(card, {}, 60).At(Anchor::BottomRight, {-10, 12});
    // The mechanic icon spans 10 to 70 from the right edge and this one 62 to 122, so they overlap
    // by 8.
    card->FlashlightIcon = Kit::Picture(card, MapArt("Modes/Flashlight"), 60).At(Anchor::BottomRight, {-62, 12});
    // The icon's index is the game type's value, and its path comes from the enumerator's name, so
    // renaming an enumerator also means renaming its picture.
    for (int mode = 0; mode < int(LocationGameType::Count); ++mode)
        card->MecanicIcons.push_back(MapArt("Modes/" + EnumName(LocationGameType(mode))));
    Kit::Picture(card, Kit::Decor::Pin, 36).At(Anchor::Top, {0, 6});

    const auto check = Kit::Picture(card, DailyArt("tick"), 96).Named("Check").At(Anchor::Center, {0, 18}).Hidden();
    card->Check = check;
    // The tint is no plain property of the clip, so a callback turns the clip's value into a
    // colour: 0 is white, 1 is CompletedColor, and 0.5 is halfway between.
    const Callback<float> darken{
        card, [card](float t) { card->Preview->Tint = Lerp(Color::White, UILocationPreview::CompletedColor, t); }};
    // The tick is built hidden, so the clip has to activate it at 0 before the fade and the shrink
    // from 2.5 to 1 can be seen. The picture goes on darkening until 0.5, after the tick has
    // settled at 0.3.
    card->CompleteAnim = Kit::Animate(card, Clip()
                                                .Animate(check, Property::Active, {{0, 1}})
                                                .Animate(check, Property::Alpha, {{0, 0}, {0.15f, 1}})
                                                .Animate(check, Property::Scale, {{0, 2.5f}, {0.3f, 1, Ease::OutBack}})
                                                .Animate(darken, {{0, 0}, {0.5f, 1}}));
    return card;
}

// Side by side, around the middle of the parent.
std::vector<Ref<UILocationPreview>> StageCards(Node parent, Vec2 size)
{
    std::vector<Ref<UILocationPreview>> cards;
    // Integer division picks the middle card. With five stages of width 182 the cards stand at
    // -364, -182, 0, 182 and 364; an even count would put the row half a card to the left.
    for (int stage = 0; stage < DailyChallengeData::GameCount; ++stage)
        cards.push_back(StageCard(parent, stage, size, {float(stage - DailyChallengeData::GameCount / 2) * size.x, 0}));
    return cards;
}

// The reward is made with no type and then given its picture by name, because experience and
// badges are asked for by icon here. The last two parameters are the dialog's own fields, filled
// through references.
void Prize(Node row, const char* icon, Node& panel, Ref<Label>& amount)
{
    const auto reward = Kit::Reward(row, GameResourceType::None, 0, 76);
    reward.Icon()->Picture = Kit::Icon(icon);
    panel = reward;
    amount = reward->Caption;
}

void BuildPrizes(Ref<DailyChallengeDialog> dialog, Node parent)
{
    const auto well = Kit::Panel(parent, Kit::Skin::Inset).Dock(Anchor::Top, 180, {0, 8, 0, 0});
    Kit::Text(well, StringName::QuestReward, Kit::Heading).Dock(Anchor::Top, 44, {12, 8, 12, 0});
    const auto row = Kit::Row(well, 16).Fill({0, 50, 0, 10});
    Prize(row, "experience", dialog->PanelExperience, dialog->Experience);
    Prize(row, "badge", dialog->PanelBadges, dialog->Badges);
    Prize(row, "coins", dialog->PanelCoins, dialog->Coins);
    Kit::TextButton(parent, StringName::Leaderboards, Kit::Tone::Blue, Kit::Icon("trophy"))
        .Width(300)
        .At(Anchor::Bottom, {0, 8})
        .OnClick(dialog, &DailyChallengeDialog::OnLeaderboard);
}

// The timer and both ways to pay are built together, each with its own field, so the dialog can
// switch them one by one. The buttons and two gaps take 2 * 88 + 2 * 10 = 196 of the foot's 290.
void BuildPlayButtons(Ref<DailyChallengeDialog> dialog, Node column)
{
    const auto timer = Kit::Chip(column, Kit::Icon("clock")).Width(230);
    dialog->TimerPanel = timer;
    dialog->Timer = timer.Caption();
    const auto energy = Kit::PrimaryButton(column).Named("PlayEnergy").Size(270, 88).FontSize(32);
    dialog->PlayEnergyButton = energy.OnClick(dialog, &DailyChallengeDialog::OnPlayEnergy);
    dialog->PlayEnergyCaption = energy.Caption();
    const auto gem = Kit::PriceButton(column).Named("PlayGem").Size(270, 88).FontSize(32);
    dialog->PlayGemButton = gem.OnClick(dialog, &DailyChallengeDialog::OnPlayGem);
    dialog->PlayGemCaption = gem.Caption();
}
}

void BuildDailyChallenge(Node parent)
{
    auto [dialog, body] =
        Kit::Window<DailyChallengeDialog>(parent, {.Size = {980, 650}, .Title = StringName::DailyChallengeTitle});
    dialog->Description = Kit::Text(body).Dock(Anchor::Top, 44);
    // The box is 216 high for cards of 212, and five cards of 182 take 910 of the window's 980.
    dialog->LocationPreviews = StageCards(Kit::Box(body, "Stages").Dock(Anchor::Top, 216, {0, 50, 0, 0}), {182, 212});

    const auto foot = Kit::Box(body, "Foot").Dock(Anchor::Bottom, 290);
    dialog->MonthLeader = MonthLeaderCard(foot).At(Anchor::Left);
    // The insets keep the middle free of its neighbours: 244 for the leader card on the left, and
    // 294 for the play buttons, which are 280 wide with 14 to spare.
    BuildPrizes(dialog, Kit::Box(foot, "Prizes").Fill({244, 0, 294, 0}));
    BuildPlayButtons(dialog, Kit::Column(foot, 10).Dock(Anchor::Right, 280));
}

void BuildChallengeProgress(Node root)
{
    // The cards, the thread and the magnifier's step all use this size, so they stay in line when
    // it changes.
    const Vec2 cardSize{196, 260};
    const Kit::Stage stage = Kit::BuildStage(root);
    auto [dialog, body] = Kit::FullScreen<DailyChallengeProgressDialog>(
        stage.Screens,
        {.Backdrop = Kit::Backdrops::Cork, .Title = StringName::DailyChallengeTitle, .CloseButton = false});

    const auto board = Kit::Box(body, "Stages").Size(0).At(Anchor::Center, {0, 110});
    dialog->LocationPreviews = StageCards(board, cardSize);
    // The thread runs from the centre of the first card to that of the last: five cards have four
    // steps between them, 4 * 196 = 784. The 4 is written out, so it has to change along with
    // GameCount.
    Kit::Panel(board, Kit::Colors::Red).Named("Thread").At(Anchor::Center, {0, 112}).Size(4 * cardSize.x, 3);
    // The clip moves this holder while the bobbing moves the glass inside it, so the two motions
    // add up instead of overwriting each other.
    const auto magnifier = Kit::Box(board, "Magnifier").Size(0).At(Anchor::Center);
    // The lens lies over the stage's picture, and the handle reaches little further than the card.
    const auto glass = Kit::Picture(magnifier, DailyArt("magnifier"), 210).At(Anchor::Center, {25, -5});
    Kit::Bob(glass, {5, 6}, 1.6f);
    // The holder rests until 0.4, then travels one card's width, 196, by 1.4. It grows to 1.15 at
    // the halfway point, 0.9, and is back to its normal size on arrival.
    dialog->MagnifierAnim =
        Kit::Animate(magnifier, Clip()
                                    .Animate(magnifier, Property::OffsetX, {{0.4f, 0}, {1.4f, cardSize.x}})
                                    .Animate(magnifier, Property::Scale, {{0.4f, 1}, {0.9f, 1.15f}, {1.4f, 1}}));

    const auto clock = Kit::Panel(body, Kit::Skin::Plate).At(Anchor::Bottom, {0, 50}).Size(400, 170);
    Kit::Picture(clock, Kit::Icon("clock"), 116).At(Anchor::Left, {26, 0});
    Kit::Text(clock, StringName::RemainingTime).Dock(Anchor::Top, 40, {140, 24, 24, 0});
    dialog->Timer = Kit::Text(clock, "", Kit::Display).FontSize(68).Fill({140, 56, 24, 18});
}

void BuildChallengeResult(Node parent)
{
    // There is no close button, so the window offers Replay and the claim button as its ways out.
    auto [dialog, body] = Kit::Window<ResultDailyChallengeDialog>(
        parent, {.Size = {790, 660}, .Title = StringName::Congratulations, .CloseButton = false});
    Kit::Text(body, StringName::DailyChallengeCompleted).Dock(Anchor::Top, 40);
    const auto prize = Kit::Box(body, "Prize").Dock(Anchor::Top, 76, {0, 40, 0, 0});
    Kit::Sparkles(prize, {520, 70});
    dialog->AwardCaption = Kit::Text(prize, "", Kit::Display).FontSize(42).Fill();

    const auto well = Kit::Panel(body, Kit::Skin::Inset).Dock(Anchor::Top, 358, {0, 122, 0, 0});
    Kit::Picture(well, Kit::Icon("trophy"), 200).At(Anchor::Center, {0, 30}).Tint(Color::White.WithAlpha(0.07f));
    // The error text shares the well with the leaderboard rows, so the two would overlap if both
    // were shown.
    dialog->ErrorText = Kit::Text(well).Fill({60, 100, 60, 30});
    for (int place = 0; place < 3; ++place)
        dialog->Panels.push_back(LeaderboardRow(well).At(Anchor::Top, {0, -6 - float(place) * LeaderboardRowSize.y}));
    // The player's own row continues the list as a fourth one, but starts at 16 instead of 6,
    // which sets it 10 further below the third.
    dialog->CurrentPlayer = OwnLeaderboardRow(well).At(Anchor::Top, {0, -16 - 3 * LeaderboardRowSize.y});

    const auto buttons = Kit::Row(body).Dock(Anchor::Bottom, 76);
    dialog->ReplayButton =
        Kit::TextButton(buttons, StringName::Replay).OnClick(dialog, &ResultDailyChallengeDialog::OnReplay);
    Kit::PrimaryButton(buttons, StringName::ClaimRewardDailyChallenge)
        .Width(320)
        .OnClick(dialog, &ResultDailyChallengeDialog::OnOk);
}
}
