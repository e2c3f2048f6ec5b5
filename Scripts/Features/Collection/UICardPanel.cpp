/*
 * Moves a card between its envelope and the middle of the screen through three routines. Each
 * takes the input hold, starts tweens, waits for Arrival and releases the hold. _State decides
 * whether a tap enlarges the card or turns it over. The full-screen button has a handler only from
 * Enlarge until PutBack has finished.
 */
#include "Scripts/Features/Collection/UICardPanel.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Features/Collection/CollectionsDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
constexpr float HalfTurn = 180;
}

void UICardPanel::OnCreated()
{
    // The resting place and scale are recorded once, and PutBack returns the card to them.
    _AlbumPosition = Owner()->LocalPosition();
    _AlbumScale = Owner()->Scale;
}

void UICardPanel::Setup(Sprite picture)
{
    // The name has to be read before the picture is moved away below.
    _ID = picture ? picture.Name() : "";
    FrontPanel->SetActive(bool(picture));
    BackPanel->SetActive(false);
    Picture->Picture = std::move(picture);
    if (_ID.empty())
        return;
    Title1->SetText(Localization::GetCollectionTitle(_ID));
    Title2->SetText(Title1->Text());
    Description->SetText(Localization::GetCollectionDesc(_ID));
    FullDescription->SetText(Localization::GetCollection(_ID));
}

void UICardPanel::OnClick()
{
    if (_ID.empty())
    {
        Sound::Play(SoundName::Click);
        return CollectionsDialog::ExplainCards();
    }
    Sound::Play(SoundName::Card);
    StartRoutine(_State == State::InAlbum ? Enlarge() : TurnOver());
}

Routine UICardPanel::Enlarge()
{
    Take();
    CustomAnalytics::Log(CustomAnalytics::TradingCardView, CustomAnalytics::TradingCard, _ID);
    FullscreenBtn->ClickedEvent.Set(this, &UICardPanel::OnFullscreenClicked);
    Owner()->BringToFront();
    // The envelope goes above the card, so that the card seems to slide out from behind it.
    Envelope->BringToFront();
    Tween::LocalPosition(Owner(), _AlbumPosition + Vec2(0, H), {.Seconds = T1});
    co_await Arrival();

    const Node shade = FullscreenBtn->Owner();
    // Made transparent before it is switched on, so the darkening starts from nothing. The card is
    // then raised above the shade, which covers the envelope.
    shade->Alpha = 0;
    shade->SetActive(true);
    shade->BringToFront();
    Owner()->BringToFront();
    Fly({0, 0}, {1, 1}, Alpha);
    co_await Arrival();
    _State = State::Front;
    Release();
}

Routine UICardPanel::TurnOver()
{
    Take();
    Rotate(_State == State::Front ? State::Back : State::Front);
    co_await Arrival();
    Release();
}

Routine UICardPanel::PutBack()
{
    Sound::Play(SoundName::Card);
    Take();
    // The turn runs during the flight, so the card arrives face up.
    if (_State == State::Back)
        Rotate(State::Front);
    Fly(_AlbumPosition + Vec2(0, H), _AlbumScale, 0);
    co_await Arrival();

    // Covers the card again before it slides down into its pocket.
    Envelope->BringToFront();
    Tween::LocalPosition(Owner(), _AlbumPosition, {.Seconds = T1});
    co_await Arrival();
    FullscreenBtn->Owner()->SetActive(false);
    FullscreenBtn->ClickedEvent.Clear();
    _State = State::InAlbum;
    Release();
}

void UICardPanel::Fly(Vec2 position, Vec2 scale, float darkness)
{
    Tween::LocalPosition(Owner(), position, {.Seconds = T2});
    Tween::Scale(Owner(), scale, {.Seconds = T2});
    // Arrival does not watch this tween, as it runs on another node. The shared duration T2 makes
    // it end with the flight.
    Tween::Alpha(FullscreenBtn->Owner(), darkness, {.Seconds = T2});
}

void UICardPanel::Rotate(State side)
{
    _State = side;
    Tween::Value(Owner(), Owner()->Turn, side == State::Back ? HalfTurn : 0, {.Seconds = T3}, [this](float angle) {
        Owner()->Turn = angle;
        // The sides swap when the card is edge-on: at 90 degrees the front still shows, beyond
        // that the back.
        FrontPanel->SetActive(angle <= HalfTurn / 2);
        BackPanel->SetActive(angle > HalfTurn / 2);
    });
}

Wait UICardPanel::Arrival() const
{
    return Until([this] { return !Tween::IsRunning(Owner()); });
}
}
