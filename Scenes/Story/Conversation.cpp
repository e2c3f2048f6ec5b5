/*
 * Builds the screen on which a conversation is held: two portraits, a phone, three speech bubbles,
 * an about card and the controls that lead on. BuildConversation creates the MessageDialog and
 * calls a helper for each part; the helpers return the part or write it straight into the dialog,
 * whose handlers receive the taps. Names, phrases and faces start empty here. Siblings built later
 * lie in front of earlier ones, so the order of the calls is also the order of depth. Positions
 * follow from the canvas size at the time of building.
 */
#include "Scenes/Story/Story.h"
#include "Scenes/Story/StoryPieces.h"
#include "Scripts/Data/Episodes/DefaultEpisodeConfig.h"
#include "Scripts/Story/Conversation/MessageDialog.h"

namespace Lanternfold
{
namespace
{
// The speakers' bubbles take this type whole, the player's bubble just its size.
constexpr Kit::Type Speech{"Body", 26, Kit::Colors::Ink};

// How far from the middle the speakers stand: at the edges of a narrow screen, within earshot on a wide one.
float SideX()
{
    // The limit of 430 applies from a canvas width of 1220 on; at 1024 the result is 512 - 180 =
    // 332.
    return std::min(Screen::CanvasSize().x / 2 - 180, 430.0f);
}

// They come a little closer where there is room.
float PortraitScale()
{
    return Screen::CanvasSize().x < 1280 ? 1 : 1.15f;
}

// The distance between the two speakers less a strip for their portraits, at most 500. At a width
// of 1024 this is 2 * 332 - 240 = 424; at 1280 it is 860 - 276 = 584, cut to 500.
float BubbleWidth()
{
    return std::min(2 * SideX() - 240 * PortraitScale(), 500.0f);
}

Kit::Piece<UICharacter> BuildPortrait(Node parent, std::string name, float x)
{
    const auto portrait =
        Kit::Box(parent, std::move(name)).Size(420, 600).At(Anchor::Bottom, {x, 0}).With<UICharacter>();
    // Scaling the node instead of its size carries over to the faces and to the tap area from
    // HeadOf, so they stay aligned with the body.
    portrait.Owner()->Scale = Vec2(PortraitScale());
    portrait->ListeningTint = {0.6f, 0.63f, 0.68f};
    portrait->Character = Kit::Picture(portrait).Named("Body").Fill();
    // Makes one face picture with its own fade and stores both through the reference parameters.
    // Two such layers over one body let an old and a new expression be on screen together while
    // they change.
    const auto layer = [&](const char* layerName, Ref<Image>& face, Ref<SimpleAnimationComponent>& anim) {
        face = Kit::Picture(portrait).Named(layerName);
        anim = Kit::Animate(face->Owner(), Kit::Motion::Fade, 0.16f);
        anim->BackwardSpeed = -1;
    };
    layer("Face", portrait->Face1, portrait->Face1Anim);
    layer("FormerFace", portrait->Face2, portrait->Face2Anim);
    return portrait;
}

// Only head and collar tell who somebody is; a tap on the rest goes on with the conversation.
Kit::Piece<> HeadOf(Node portrait)
{
    return Kit::Box(portrait, "About").Size(190, 290).At(Anchor::Top, {0, -50});
}

// A bubble is as high as its phrase.
Kit::Piece<UIBubble> BuildBubble(Node parent, std::string name, float width, Insets padding, const Kit::Type& type)
{
    const auto bubble = Kit::Box(parent, std::move(name)).At(Anchor::Center).Size(width, 120).With<UIBubble>();
    // FitHeight replaces the starting height of 120 once the phrase is laid out; the padding keeps
    // the phrase clear of the frame.
    bubble.With<LayoutGroup>(LayoutSettings{.Padding = padding, .FitHeight = true});
    bubble->Message = Kit::Paragraph(bubble, {}, type).Named("Phrase").Align(Anchor::Left);
    bubble->Anim = Kit::Animate(bubble, Kit::Motion::Pop, 0.24f);
    return bubble;
}

// `side` is where the speaker stands: -1 on the left, 1 on the right.
Ref<UIBubble> BuildSpeakerBubble(Node parent, std::string name, float side)
{
    // The edge that faces the speaker. As the pivot it stays put while the bubble pops up, so the
    // bubble grows away from its speaker.
    const Vec2 nearEdge = side < 0 ? Anchor::Left : Anchor::Right;
    const auto bubble = BuildBubble(parent, std::move(name), BubbleWidth(), {30, 38, 26, 28}, Speech);
    bubble.Owner()->SetPivot(nearEdge);
    // -side points to the middle of the screen: for the left speaker x is 128, or 147.2 at the
    // larger portrait scale.
    bubble->Offset = {-side * 128 * PortraitScale(), 12};
    // The frame is added after the phrase and would cover it without SendToBack. The negative
    // inset lets it reach 16 beyond the bubble on each side.
    Kit::Panel(bubble, StoryArt("bubble", 48)).Fill(-16).Owner()->SendToBack();

    const auto tail = Kit::Picture(bubble, StoryArt("tail")).Named("Tail").Size(64, 56).At(nearEdge, {side * 56, -4});
    // The tail must turn about its own centre, or the mirroring would throw it aside. Moving the
    // pivot there takes half the width of 64 off the distance, 56 - 32 = 24, so the picture stays
    // where it was. A scale of -side leaves the left tail as drawn and flips the right one.
    tail.Owner()->SetPivot(Anchor::Center)->SetPosition({side * 24, -4})->Scale.x = -side;

    const auto plate = Kit::Panel(bubble, Kit::Skin::Pill).Named("Speaker").Height(62);
    // Hangs on the upper corner nearest the speaker, 12 inwards, and widens with the name.
    plate.At({nearEdge.x, 1}, {-side * 12, 34})
        .With<LayoutGroup>(LayoutSettings{.Kind = LayoutKind::Row, .Padding = {32, 0, 32, 3}, .FitWidth = true});
    bubble->Name = Kit::Text(plate, {}, Kit::Heading).Named("Name").FontSize(22);
    return bubble;
}

// The player is not seen: their words come from the lower edge, beside the badge.
Ref<UIBubble> BuildPlayerBubble(Node parent)
{
    // The wide left padding keeps the words off the badge, which covers 24 to 100 from the left
    // edge.
    const auto bubble = BuildBubble(parent, "PlayerBubble", 600, {112, 34, 36, 36}, Kit::Body);
    bubble.At(Anchor::Bottom, {0, 44});
    bubble->Message->Style.Size = Speech.Size;
    Kit::Panel(bubble, Kit::Skin::Plate).Fill().Owner()->SendToBack();
    Kit::Picture(bubble, Kit::Icon("badge"), 76).Named("Badge").At(Anchor::Left, {24, 0});
    return bubble;
}

Kit::Piece<UIPhone> BuildPhone(Node parent)
{
    // The phone takes the left speaker's place, 20 nearer to the middle.
    const float x = 20 - SideX();
    const auto phone = Kit::Box(parent, "Phone").Size(340, 620).At(Anchor::Center, {x, 40}).With<UIPhone>();
    // The phone is 340 wide, so 200 from its centre is 30 past its right edge.
    phone->BubblePos = {x + 200, 130};
    phone->Audio = phone.With<AudioSource>("", true);
    phone->Clips = {"Audio/Effects/CallIn", "Audio/Effects/CallOut"};

    const auto body = Kit::Panel(phone, StoryArt("phone")).Named("Body");
    const auto photo = Kit::Portrait(body, {}, 180, Kit::Decor::PortraitSilver).At(Anchor::Top, {0, -104});
    phone->Photo = photo;
    phone->Button = Kit::Box(photo, "About");
    // A contact's name stays on one line, smaller if it must.
    phone->Name = Kit::Text(body, {}, Kit::Title).Named("Name").FontSize(28).Size(264, 76).At(Anchor::Top, {0, -314});
    phone->Name->Style.Wrap = false;
    phone->Timer = Kit::Text(body, {}, Kit::Small).Named("Time").FontSize(24).Size(200, 36).At(Anchor::Top, {0, -392});

    // Builds a row of keys from picture names. Both rows below share one spot, so their keys would
    // overlap if they were shown together.
    const auto keys = [&](const char* name, std::initializer_list<const char*> signs) {
        const auto row = Kit::Row(body, 60).Named(name).Size(260, 80).At(Anchor::Bottom, {0, 72});
        for (const char* sign : signs)
            Kit::Picture(row, StoryArt(sign), 80).Named(sign);
        return row.Owner();
    };
    phone->PanelTwoButtons = keys("Ringing", {"hang_up", "answer"});
    phone->PanelOneButton = keys("Speaking", {"hang_up"});
    // Child 1 is the second sign of the list above, "answer"; changing the order there would make
    // the wrong key pulse.
    phone->AnswerKey = phone->PanelTwoButtons->Child(1);
    Kit::Pulse(phone->AnswerKey, 1.14f, 0.7f);

    // Eleven swings of 2 degrees to alternate sides, 0.06 s apart, then upright again at 0.72 s.
    // The clip lasts 1.4 s, which leaves 0.68 s of rest before it loops.
    KeyCurve buzz{{0, 0}};
    for (int beat = 1; beat < 12; ++beat)
        buzz.push_back({0.06f * float(beat), beat % 2 ? 2.0f : -2.0f});
    buzz.push_back({0.72f, 0});
    phone->Anim = body.With<Animation>(Clip("Buzz").Animate(body, Property::Angle, buzz).Lasting(1.4f).Looping());
    return phone;
}

void BuildAbout(Ref<MessageDialog> dialog)
{
    const auto card = Kit::Panel(dialog->Owner(), Kit::Skin::Card).Named("AboutPanel").Width(350);
    card.At(Anchor::Bottom, {0, 30}).With<LayoutGroup>(LayoutSettings{.Padding = {32, 34, 32, 32}, .FitHeight = true});
    card.With<Animation>(Kit::Entrance(card, Kit::Motion::Pop, 0.2f), true);
    dialog->AboutText = Kit::Paragraph(card, {}, Kit::Ink).FontSize(22);
    Kit::Picture(card, Kit::Decor::Pin, 40).At(Anchor::Top, {0, 12});
    dialog->AboutPanel = card;
}
}

void BuildConversation(Node parent)
{
    parent->AddChild("DefaultEpisodeConfig")->Add<DefaultEpisodeConfig>();

    const auto dialog = Kit::Overlay<MessageDialog>(parent);
    dialog->BackImage = Scenery(dialog, 0.72f);
    // Built before the portraits, the phone and the skip button, so those lie in front of it and
    // get their own taps first.
    dialog->FullScreenButton = TapAnywhere(dialog).OnClick(dialog, &MessageDialog::OnNext);

    const auto left = BuildPortrait(dialog, "Left", -SideX());
    HeadOf(left).OnClick(dialog, &MessageDialog::OnLeftCharacter);
    dialog->LeftCharacter = left;
    const auto right = BuildPortrait(dialog, "Right", SideX());
    HeadOf(right).OnClick(dialog, &MessageDialog::OnRightCharacter);
    dialog->RightCharacter = right;
    Kit::Panel(dialog, Kit::Decor::Fade).Named("Floor").Dock(Anchor::Bottom, 170).Tint(Kit::Colors::Shade);

    dialog->Phone = BuildPhone(dialog);
    // Reads the phone back from the dialog, so it has to follow the assignment above.
    Kit::ButtonOf(dialog->Phone->Button)->OnClick(dialog, &MessageDialog::OnPhonePhoto);

    // Index 0 must be the player's bubble, as PlayerBubbleRT is taken from it below. The braces
    // also fix the order of creation: player, left, right.
    dialog->Bubbles = {BuildPlayerBubble(dialog), BuildSpeakerBubble(dialog, "LeftBubble", -1),
                       BuildSpeakerBubble(dialog, "RightBubble", 1)};
    dialog->PlayerBubbleRT = dialog->Bubbles[0]->Owner();
    BuildAbout(dialog);
    dialog->NextCaption = NextHint(dialog);
    dialog->SkipButton = SkipButton(dialog).OnClick(dialog, &MessageDialog::OnSkip);
}
}
