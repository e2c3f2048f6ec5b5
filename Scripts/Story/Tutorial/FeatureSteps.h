// The later steps, which each introduce one feature of the lobby.
#pragma once

#include "Scripts/Story/Tutorial/TutorialSpotlight.h"

namespace Lanternfold
{
// The precinct is falling apart.
class Tutorial_25 : public TutorialBase
{
    void Show() override;
};

// The map's button for its rooms.
class Tutorial_26 : public TutorialSpotlight
{
    void Show() override;
};

// Kate's office, in the room chooser.
class Tutorial_27 : public TutorialSpotlight
{
    void Show() override;
};

// The first thing to do in it.
class Tutorial_28 : public TutorialSpotlight
{
    void Show() override;
};

// The list of locations.
class Tutorial_31 : public TutorialSpotlight
{
    void Show() override;
};

// The daily challenge, which comes fresh every day.
class Tutorial_29 : public TutorialSpotlight
{
    void Show() override;
};

// Its button on the map.
class Tutorial_30 : public TutorialSpotlight
{
    void Show() override;
};

// The wheel of fortune.
class Tutorial_PeterTernerCasino : public TutorialSpotlight
{
    void Show() override;
    void ShowSpotlight();
};

class Tutorial_VipSubscription : public TutorialBase
{
    void Show() override;
    void ShowOffer();
};

// Why to bind an account.
class Tutorial_34 : public TutorialBase
{
    void Show() override;
};

// Where to bind it.
class Tutorial_35 : public TutorialSpotlight
{
    void Show() override;
};

class Tutorial_Rate : public TutorialBase
{
    void Show() override;
    void AnswerHandler(bool rate);
};

class Tutorial_Share : public TutorialBase
{
    void Show() override;
    void AnswerHandler(bool share);
};
}
