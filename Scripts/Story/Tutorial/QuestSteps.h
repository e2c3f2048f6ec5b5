// Between the first two episodes: badges open the next case, and a first city quest earns them.
#pragma once

#include "Scripts/Story/Tutorial/TutorialSpotlight.h"

namespace Lanternfold
{
// The badge counter.
class Tutorial_15 : public TutorialSpotlight
{
    void Show() override;
};

// The city has work to offer.
class Tutorial_16 : public TutorialSpotlight
{
    void Show() override;
};

// The quest's marker.
class Tutorial_17 : public TutorialSpotlight
{
    void Show() override;
};

// A step inside the window of the first quest, which it opens if it has to.
class TutorialQuestWindow : public TutorialSpotlight
{
protected:
    void OpenQuest(Action then);
};

// The missing item.
class Tutorial_18 : public TutorialQuestWindow
{
    void Show() override;
    void ShowSpotlight();
};

// Where to search for it.
class Tutorial_19 : public TutorialQuestWindow
{
    void Show() override;
    void ShowSpotlight();
};

// Handing it all over.
class Tutorial_20 : public TutorialQuestWindow
{
    void Show() override;
};

// The next case.
class Tutorial_21 : public TutorialSpotlight
{
    void Setup() override;
    void Show() override;
};
}
