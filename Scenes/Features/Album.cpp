/*
 * Lays out an open book with its page buttons and, above it, the cards of one spread; CardsPerPage
 * counts both of its pages. Each place gets a frame, a card with a front and a back, and an
 * envelope with a number. The place's index is the same in Cards and Numbers. All cards share one
 * hidden black button, which is handed to them as FullscreenBtn.
 */
#include "Scenes/Features/Album.h"

#include "Scenes/Kit/Kit.h"
#include "Scripts/Features/Collection/CollectionsDialog.h"

namespace Lanternfold
{
namespace
{
// Cards are laid out at this size and shown at AlbumScale: 440 and 640 times 0.385 give about 169
// by 246, which matches the 170 by 246 frame in BuildPlace. Change the three together.
const Vec2 CardSize{440, 640};
constexpr float AlbumScale = 0.385f;
// The cards are not children of the book, so both add this offset to stay aligned.
constexpr float BookY = -46;

// Four to a page, the left page first.
Vec2 PositionOf(int place)
{
    // Place 5, for example, is on the right page (228), in the right column (+101) and, as 5 % 4 =
    // 1, in the upper row: {329, 114}.
    const float page = place < CollectionsDialog::CardsPerPage / 2 ? -228 : 228;
    return {page + (place % 2 == 0 ? -101 : 101), BookY + (place % 4 < 2 ? 160 : -112)};
}

void BuildFront(Ref<UICardPanel> card)
{
    const auto front = Kit::Panel(card->Owner(), Sprite("Art/Album/card_front")).Named("Front");
    card->FrontPanel = front;
    card->Title1 = Kit::Text(front, {}, Kit::Title).FontSize(42).Dock(Anchor::Top, 64, {26, 16, 26, 0});
    card->Title1->Style.Wrap = false;
    card->Picture = Kit::Picture(front, {}, 392).At(Anchor::Top, {0, -84});
    card->Description = Kit::Text(front, {}, Kit::Ink).FontSize(27).Dock(Anchor::Bottom, 84, {36, 0, 36, 66});
    Kit::Text(front, StringName::ReadMore, Kit::InkHeading)
        .FontSize(22)
        .Tint(Kit::Colors::Red)
        .Dock(Anchor::Bottom, 36, {36, 0, 36, 30});
}

void BuildBack(Ref<UICardPanel> card)
{
    const auto back = Kit::Panel(card->Owner(), Sprite("Art/Album/card_back")).Named("Reverse");
    card->BackPanel = back;
    // The back starts half a turn round, so it reads the right way once the card has made a half
    // turn of its own.
    card->BackPanel->Turn = 180;
    card->Title2 = Kit::Text(back, {}, Kit::Title).FontSize(42).Dock(Anchor::Top, 64, {26, 16, 26, 0});
    card->Title2->Style.Wrap = false;
    card->FullDescription = Kit::Text(back, {}, Kit::Ink).FontSize(31).Fill({50, 130, 50, 70});
}

void BuildPlace(Ref<CollectionsDialog> album, Node layer, Ref<Button> shade, int place)
{
    const Vec2 position = PositionOf(place);
    Kit::Panel(layer, Sprite("Art/Album/empty")).Size(170, 246).At(Anchor::Center, position);

    const auto card = Kit::Box(layer, Format("Card{0}", place))
                          .Size(CardSize.x, CardSize.y)
                          .At(Anchor::Center, position)
                          .With<UICardPanel>();
    card.OnClick(card, &UICardPanel::OnClick);
    // The scale is set on the card's node, so both sides shrink together and their children can
    // keep full-size coordinates.
    card.Owner()->Scale = Vec2(AlbumScale);
    card->H = 110;
    card->FullscreenBtn = shade;
    BuildFront(card);
    BuildBack(card);
    album->Cards[place] = card;

    // The envelope belongs to the layer, not to the card, so the card's scale and turn do not
    // affect it. It reaches 11 beyond the frame at the left, the right and the bottom: half of 192
    // - 170, and 92 + 42 - 123.
    card->Envelope =
        Kit::Panel(layer, Sprite("Art/Album/envelope")).Size(192, 84).At(Anchor::Center, position - Vec2(0, 92));
    album->Numbers[place] = Kit::Text(card->Envelope, {}, Kit::InkHeading).Size(70, 40).At(Anchor::Center, {0, -3});
}
}

void BuildAlbum(Node root)
{
    const Kit::Stage stage = Kit::BuildStage(root);
    auto [album, body] = Kit::FullScreen<CollectionsDialog>(stage.Screens, {.Title = StringName::CollectionTitle});
    album->Progress = Kit::Chip(body.Frame, Kit::Icon("card")).Width(180).At(Anchor::TopRight, {-12, -20}).Caption();

    const auto book = Kit::Panel(body.Frame, Sprite("Art/Album/book")).Size(1000, 660).At(Anchor::Center, {0, BookY});
    album->PageLeft = Kit::Text(book, {}, Kit::Small).Tint(Kit::Colors::Brass).Width(60).At(Anchor::Bottom, {-70, 38});
    album->PageRight = Kit::Text(book, {}, Kit::Small).Tint(Kit::Colors::Brass).Width(60).At(Anchor::Bottom, {70, 38});
    album->PrevButton = Kit::RoundButton(book, Kit::Glyph("left"), Kit::Tone::Gold, 72)
                            .Named("Prev")
                            .At(Anchor::Left, {-8, 0})
                            .OnClick(album, &CollectionsDialog::OnPrev);
    album->NextButton = Kit::RoundButton(book, Kit::Glyph("right"), Kit::Tone::Gold, 72)
                            .Named("Next")
                            .At(Anchor::Right, {8, 0})
                            .OnClick(album, &CollectionsDialog::OnNext);
    // In the margin below the left page.
    album->BeginButton = Kit::TextButton(book, StringName::CollectionBegin)
                             .Named("Begin")
                             .FontSize(20)
                             .Size(200, 52)
                             .At(Anchor::BottomLeft, {64, 22})
                             .OnClick(album, &CollectionsDialog::OnBegin);

    const auto layer = Kit::Box(album->Owner(), "Cards");
    // The shade is created before the cards, so it starts out beneath them in the layer.
    const Ref<Button> shade = Kit::ButtonOf(Kit::Panel(layer, Color::Black).Named("PutBack").Hidden());
    for (int place = 0; place < CollectionsDialog::CardsPerPage; ++place)
        BuildPlace(album, layer, shade, place);
}
}
