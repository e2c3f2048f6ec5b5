// The end of the first episode: Kate opens a file on Jack, and the player learns to read it.
#pragma once

#include "Scripts/Story/Tutorial/TutorialSpotlight.h"

namespace Lanternfold
{
// A task, then a word with Kate.
class Tutorial_9 : public TutorialBase
{
    void Show() override;
};

// The map's button for the case file.
class Tutorial_10 : public TutorialSpotlight
{
    void Show() override;
};

// The first clue.
class Tutorial_11 : public TutorialSpotlight
{
    void Show() override;
};

// Examining it.
class Tutorial_12 : public TutorialSpotlight
{
    void Show() override;
};

// The tab of the suspects.
class Tutorial_13 : public TutorialSpotlight
{
    void Show() override;
    void OnClick(const PointerEvent&) override;
};

// What is known of Jack.
class Tutorial_14 : public TutorialSpotlight
{
    void Show() override;
    void OnClick(const PointerEvent&) override;
};
}
