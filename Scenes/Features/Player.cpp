/*
 * Builds two panels of the top bar: the player's, with sign-in and portrait choice, and the badge
 * tooltip. The player's panel holds both of its pages in one body and keeps a reference to each,
 * so that its script can switch between them. The portraits come from the bar, whose list of
 * avatars must be filled before the panel is built.
 */
#include "Scenes/Features/Player.h"

#include "Scenes/Kit/Kit.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Features/Player/BadgePanel.h"
#include "Scripts/Features/Player/PlayerPanel.h"

namespace Lanternfold
{
namespace
{
// The signs of the two networks.
constexpr char GoogleSign[] = "play";
constexpr char FacebookSign[] = "person";

void BuildSignIn(Ref<PlayerPanel> panel, Node body)
{
    const auto column = Kit::Column(body, 20).Named("SignIn");
    // The whole column is kept, so the page can be shown or hidden as one; BuildPortraits does the
    // same with AvatarPanel.
    panel->SocialPanel = column;
    const auto picture = Kit::Framed(column, "Art/Kit/Backdrops/loading", {600, 200});
    Kit::Picture(picture, Kit::Icon("badge"), 130).At(Anchor::Left, {50, 0}).Tilt(8);
    Kit::Text(column, Globals::AmazonStore ? StringName::LoginDescriptionFacebook : StringName::LoginDescription)
        .Height(90);
    const auto buttons = Kit::Row(column);
    panel->GoogleButton = Kit::TextButton(buttons, StringName::Google, Kit::Tone::Green, Kit::Glyph(GoogleSign))
                              .OnClick(panel, &PlayerPanel::OnGoogle);
    Kit::TextButton(buttons, StringName::Facebook, Kit::Tone::Blue, Kit::Glyph(FacebookSign))
        .OnClick(panel, &PlayerPanel::OnFacebook);
}

Ref<Image> BuildAvatar(Ref<PlayerPanel> panel, Node grid, Sprite picture, int choice)
{
    const auto cell =
        Kit::Box(grid, choice == PlayerPanel::SocialPhoto ? "Photo" : Format("Avatar{0}", choice)).With<UIAvatar>();
    // Captures by value, since the tap comes long after this function has returned.
    cell.OnClick(panel, [panel, choice] { panel->OnAvatar(choice); });
    const auto portrait = Kit::Portrait(cell, std::move(picture), 104, Kit::Decor::PortraitSilver).At(Anchor::Center);
    // The gold frame reaches 15 beyond the silver one on each side. The tick is its child, so
    // hiding Shine hides both marks of the chosen portrait.
    cell->Shine = Kit::Panel(portrait, Kit::Decor::PortraitGold).Fill(-15);
    const auto tick = Kit::Picture(cell->Shine, Kit::Art{"round_green"}, 46).At(Anchor::BottomRight);
    Kit::Picture(tick, Kit::Glyph("check"), 26).At(Anchor::Center, {0, 1});
    panel->Avatars.push_back(cell);
    return portrait;
}

void BuildPortraits(Ref<PlayerPanel> panel, Ref<TopDialog> bar, Node body)
{
    const auto column = Kit::Column(body, 8).Named("Portraits");
    panel->AvatarPanel = column;
    Kit::Text(column, StringName::PlayerHelp).Height(48);
    const auto grid = Kit::Grid(column, {150, 140}, 4, 4);
    // The choice passed to OnAvatar is the index in the bar's list, so the order of that list
    // matters.
    for (int choice = 0; choice < std::ssize(bar->Avatars); ++choice)
        BuildAvatar(panel, grid, bar->Avatars[choice], choice);
    // The social photo goes last, behind the numbered avatars. Its cell reports SocialPhoto
    // instead of an index, and its picture is kept so that the default can be replaced.
    panel->Photo = BuildAvatar(panel, grid, bar->DefaultPhoto, PlayerPanel::SocialPhoto);

    const auto logout = Kit::TextButton(column, StringName::LogOutButton, Kit::Tone::Red, Kit::Glyph(GoogleSign))
                            .OnClick(panel, &PlayerPanel::OnLogout);
    panel->LogoutGoogle = logout.Icon()->Owner();
    // The second sign has the size and offset that TextButton gives its own icon, so the two signs
    // lie on top of each other. The panel holds them separately and can show the one that fits the
    // login.
    panel->LogoutFacebook = Kit::Picture(logout->Squeezed, Kit::Glyph(FacebookSign), 40).At(Anchor::Left, {20, 2});
}
}

void BuildPlayerPanel(Ref<TopDialog> bar)
{
    auto [panel, body] = Kit::TopBarPanel<PlayerPanel>(bar, TopDialog::PanelType::Player,
                                                       {.Size = {740, 540}, .Title = StringName::PlayerPortrait});
    BuildSignIn(panel, body);
    BuildPortraits(panel, bar, body);
}

void BuildBadgePanel(Ref<TopDialog> bar)
{
    // The bar must already have a child named Panels.
    const auto panel = Kit::Overlay<BadgePanel>(bar->Owner()->Find("Panels"));
    bar->Panels[std::size_t(TopDialog::PanelType::Badge)] = panel;
    // An empty node below the badge that marks where the tooltip belongs. It is a child of the
    // badge element and so moves with it.
    panel->Anchor = bar->GetElement(TopDialog::ElementName::Badge)->AddChild("Tip")->Place(Anchor::Bottom, {0, -24});

    const auto bubble = Kit::Panel(panel, Kit::Skin::Tooltip).Named("Bubble").Size(520, 170).At(Anchor::Top);
    // Lets the bubble catch taps itself, so they do not fall through to what lies behind it.
    bubble->RaycastTarget = true;
    Kit::Picture(bubble, Kit::Icon("badge"), 100).At(Anchor::Left, {22, 0});
    Kit::Text(bubble, StringName::BadgesTooltip).FontSize(23).Align(Anchor::Left).Fill({134, 20, 52, 20});
    Kit::RoundButton(bubble, Kit::Glyph("close"), Kit::Tone::Red, 64)
        .At(Anchor::TopRight, {16, 10})
        .OnClick(panel, &BadgePanel::CloseDialog);
    panel->WindowRT = bubble;
    panel->Anim = Kit::Animate(bubble, Kit::Motion::Pop, 0.2f);
}
}
