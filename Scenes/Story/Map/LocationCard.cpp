/*
 * Builds one card of the location list, with two faces over the same photo: the details of a
 * playable location and a teaser for a locked one. BuildLocationCard stacks the layers from back
 * to front and stores the parts in the UILocationPanel, which gets the taps for selecting and
 * playing. The pictures and texts that depend on the location are left empty here.
 */
#include "Scenes/Story/Map/LocationCard.h"

#include "Scenes/Story/Map/MapButtons.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Story/Map/UILocationPanel.h"

namespace Lanternfold
{
namespace
{
// Shared by the photo and the teaser's veil, so that the two cover the same area: 214 by 143 of
// the card's 250 by 222. The 62 at the bottom hold the progress bar or the episode's name.
const Insets PhotoMargins{18, 17, 18, 62};

void BuildDetails(Ref<UILocationPanel> card)
{
    const auto details = Kit::Box(card->Owner(), "Details");
    card->LocationDetails = details;
    card->MecanicIcon = Kit::Picture(details, {}, 56).At(Anchor::TopLeft, {10, -9});
    card->FlashlightIcon = Kit::Picture(details, MapArt("Modes/Flashlight"), 56).At(Anchor::TopLeft, {58, -9});
    // The list is indexed by the value of LocationGameType, so the values must run from 0 without
    // gaps and Count must come last. The art is found by the enumerator's name; renaming one means
    // renaming its picture.
    for (int mode = 0; mode < int(LocationGameType::Count); ++mode)
        card->MecanicIcons.push_back(MapArt("Modes/" + EnumName(LocationGameType(mode))));
    card->GameCardsPreview = MapArt("cards_preview");

    const auto cost =
        Kit::Panel(details, Kit::Skin::Rounded).Tint(Kit::Colors::Shade).Size(76, 36).At(Anchor::TopRight, {-21, -20});
    Kit::Picture(cost, Kit::Icon("energy"), 32).At(Anchor::Left, {2, 0});
    card->EnergyValue = Kit::Text(cost, "", Kit::Outlined).FontSize(22).Fill({32, 0, 6, 0});

    // The bar ends 40 from the right edge and the lootbox covers 14 to 62, so the box sits over
    // the bar's end.
    const auto bar = Kit::Bar(details).Dock(Anchor::Bottom, 32, {18, 0, 40, 22});
    card->Progress = bar.Part("Fill");
    card->ProgressValue = bar.Caption();
    card->LootboxImage = Kit::Picture(details, Kit::Icon("lootbox_silver"), 48).At(Anchor::BottomRight, {-14, 16});
}

void BuildTeaser(Ref<UILocationPanel> card)
{
    const auto teaser = Kit::Box(card->Owner(), "NextEpisode");
    const auto veil = Kit::Panel(teaser, Color::White.WithAlpha(0.18f)).Fill(PhotoMargins);
    Kit::Picture(veil, Kit::Icon("lock"), 72).At(Anchor::Center);
    card->DisabledPanel = teaser;
    card->DisabledPanelWhite = veil;
    card->EpisodeName = Kit::Text(teaser, "", Kit::InkHeading).FontSize(24).Dock(Anchor::Bottom, 44, {18, 0, 18, 16});
    card->Episode13Preview = Kit::Backdrops::City;
}
}

Ref<UILocationPanel> BuildLocationCard(Node parent)
{
    const auto card = Kit::Box(parent, "Card").Size(LocationCardSize.x, LocationCardSize.y).With<UILocationPanel>();
    // Built before the card's own panel, which hides all of the glow but the rim of 14 around it.
    const auto halo = Kit::Panel(card, Kit::Skin::Halo).Fill(-14).Tint(Kit::Colors::Lamp);
    Kit::Panel(card, Kit::Skin::Card);
    card->Photo = Kit::Backdrop(card).Fill(PhotoMargins);
    BuildDetails(card);
    BuildTeaser(card);

    // Covers the whole card, in front of details and teaser. The play panel comes after it, so the
    // play button gets its own taps.
    card->SelectButton = Kit::Box(card, "Select").OnClick(card, &UILocationPanel::OnSelect);
    card->PlayPanel = Kit::Box(card, "PlayPanel");
    const auto play =
        Kit::PrimaryButton(card->PlayPanel, StringName::PlayLocation).Size(180, 68).At(Anchor::Center, {0, -8});
    card->PlayButton = play.OnClick(card, &UILocationPanel::OnPlay);
    // The halo lights up while the play button fades in and rises 36 to its place.
    card->PlayAnim = Kit::Animate(card, Clip()
                                            .Animate(halo, Property::Alpha, {{0, 0}, {0.2f, 1}})
                                            .Animate(play, Property::Alpha, {{0, 0}, {0.15f, 1}})
                                            .Animate(play, Property::OffsetY, {{0, -36}, {0.25f, 0, Ease::OutBack}}));
    return card;
}
}
