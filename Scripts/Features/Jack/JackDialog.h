// The case file of the serial criminal, with three tabs: the clues to research, the victims, and the profile that
// narrows down the suspects. Each research is followed by a conversation, after which the file opens again.
#pragma once

#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Features/FeatureScreen.h"
#include "Scripts/Features/Jack/UIJackCluePanel.h"
#include "Scripts/Features/Jack/UIVictimPanel.h"
#include "Scripts/UI/Counters/SimpleScoreCounterComponent.h"
#include "Scripts/UI/Widgets/UINotificationButton.h"

#include <array>

namespace Lanternfold
{
class JackDialog : public Singleton<JackDialog, FeatureScreen>
{
public:
    enum Page
    {
        CluesPage,
        VictimsPage,
        SuspectsPage,
        PageCount
    };

    std::array<Node, PageCount> Pages;
    std::array<Ref<Toggle>, PageCount> Toggles;
    std::array<Ref<UINotificationButton>, PageCount> Notifications;

    Ref<ScrollView> ScrollPage1;
    std::vector<Ref<UIJackCluePanel>> CluePanels;
    // Shown while no clue waits for research.
    Node EmptyPanel;

    std::vector<Ref<UIVictimPanel>> VictimPanels;

    Ref<Label> Description;
    // Covers the unknown man's photo once he is revealed.
    Node JackPhoto;
    Ref<Label> Unknown;
    Ref<SimpleScoreCounterComponent> CounterValue;
    // The seconds that the suspects take to be counted down.
    float CounterTimer = 10;

    // Raised just before the first clue is researched.
    Event<> TutorialResearchEvent;

    void Show() override;
    void Hide() override { HideAndNotify(); }
    void SetTabPage(int index);

    void OnTabPage(int index);
    void OnResearch(int index);
    void SkipCounter();

protected:
    void OnCreated() override;

private:
    void SetupClues();
    void SetupNotifications();
    void SetupPage3();
    void ShowTutorial();
    void OfferCoins(const std::string& clueID);
    void ClickVictimHandler(const UIVictimPanel& panel);
};
}
