// The first steps: how a conversation goes on, and how a location is searched.
#pragma once

#include "Scripts/App/Globals.h"
#include "Scripts/Story/Tutorial/TutorialSpotlight.h"

namespace Lanternfold
{
// A tap brings the next line.
class Tutorial_1 : public TutorialSpotlight
{
    void Show() override;
    void OnClick(const PointerEvent&) override;
};

// The list.
class Tutorial_2 : public TutorialSpotlight
{
    void Show() override;
};

// One item to find: the first with the light's help, the second with a hint's. A tap beside it costs nothing.
class TutorialFindItem : public TutorialSpotlight
{
public:
    static constexpr float WaitTime = 2;

    TutorialFindItem(const char* captionID, const char* itemID) : _CaptionID(captionID), _ItemID(itemID) {}

    const char* ItemID() const { return _ItemID; }

private:
    void Show() override;
    void OnClick(const PointerEvent& pointer) override;

    const char* _CaptionID;
    const char* _ItemID;
};

class Tutorial_3 : public TutorialFindItem
{
public:
    Tutorial_3() : TutorialFindItem("t_3", Globals::TutorialItemID) {}
};

class Tutorial_5 : public TutorialFindItem
{
public:
    Tutorial_5() : TutorialFindItem("t_5", Globals::TutorialHintItemID) {}
};

// The hint button; this hint is free.
class Tutorial_4 : public TutorialSpotlight
{
    void Show() override;
};

// Zooming in, and out again. The items cannot be taken meanwhile.
class TutorialZoom : public TutorialSpotlight
{
public:
    static constexpr float WaitTime = 1;

    explicit TutorialZoom(bool zoomIn) : _ZoomIn(zoomIn) {}

    bool ZoomsIn() const { return _ZoomIn; }

private:
    static Rect PictureArea();
    void Show() override;
    Routine WatchZoom();

    bool _ZoomIn;
};

class Tutorial_6 : public TutorialZoom
{
public:
    Tutorial_6() : TutorialZoom(true) {}
};

class Tutorial_7 : public TutorialZoom
{
public:
    Tutorial_7() : TutorialZoom(false) {}
};

// Now find the rest.
class Tutorial_8 : public TutorialSpotlight
{
    void Show() override;
};
}
