// One place of the album. A tap draws its card out of the envelope and brings it to the middle of the screen, further
// taps turn it over, and a tap beside it puts it back. Input is blocked while it moves, so only one card ever does.
#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"
#include "Scripts/UI/Dialogs/InputHold.h"

namespace Lanternfold
{
class UICardPanel : public InputHold
{
public:
    enum class State
    {
        InAlbum,
        Front,
        Back
    };

    Node FrontPanel;
    Ref<Label> Title1;
    Ref<Label> Description;
    Ref<Image> Picture;
    Node BackPanel;
    Ref<Label> Title2;
    Ref<Label> FullDescription;
    // Siblings of the card: its pocket, and what darkens the album behind it.
    Node Envelope;
    Ref<Button> FullscreenBtn;

    // How high the card is drawn out, and the seconds of that lift, of the flight and of a turn.
    float H = 260;
    float T1 = 0.3f;
    float T2 = 1;
    float T3 = 0.5f;
    // Of the darkening.
    float Alpha = 0.75f;

    // The picture's name is the card's id. Without a picture the place is empty.
    void Setup(Sprite picture);
    void OnClick();
    State CurrentState() const { return _State; }

protected:
    void OnCreated() override;

private:
    Routine Enlarge();
    Routine TurnOver();
    Routine PutBack();
    void Fly(Vec2 position, Vec2 scale, float darkness);
    void Rotate(State side);
    void OnFullscreenClicked() { StartRoutine(PutBack()); }
    Wait Arrival() const;

    std::string _ID;
    State _State = State::InAlbum;
    Vec2 _AlbumPosition{0};
    Vec2 _AlbumScale{1};
};
}
