/*
 * Presents the case file from the counts in the profile, and leads from a researched clue to its
 * conversation. Opening it goes to the clues tab, and each change of tab clears that tab's notice
 * and redraws the dots. A click on a clue ends in one of two ways: the coins shop opens, or the
 * clue is researched and the screen gives way to the conversation behind a fade.
 */
#include "Scripts/Features/Jack/JackDialog.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Story/Conversation/MessageDialog.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/UI/Dialogs/AboutDialog.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
namespace
{
// After these steps of the tutorial, the next one takes place in the case file.
constexpr int FirstTutorialStep = 10;
// Inclusive: steps 10 to 13 bring up steps 11 to 14.
constexpr int LastTutorialStep = 13;

const JackConfig& Config()
{
    return DataBase::MetagameConfig().JackConfig;
}

// The count that holds after so many clues: 0 gives the default, and 3 gives the third record, at
// index 2.
int SuspectsAfter(int clues)
{
    return clues == 0 ? Config().DefaultSuspects : Config().Records.at(clues - 1).SuspectsCount;
}
}

void JackDialog::OnCreated()
{
    Dialog::OnCreated();
    for (const auto& victim : VictimPanels)
        victim->OnClickEvent.Add(this, &JackDialog::ClickVictimHandler);
}

void JackDialog::Show()
{
    Dialog::Show();
    CustomAnalytics::Log(CustomAnalytics::JackCaseOpened);
    // Photos are handed out in panel order, so with 2 photos the first two victims are shown.
    for (int index = 0; index < std::ssize(VictimPanels); ++index)
        VictimPanels[index]->Owner()->SetActive(index < Profile::JackData().Photos);
    SetTabPage(CluesPage);
    SetupClues();
    ShowTutorial();
    BlackDialog::FadeIn();
}

void JackDialog::SetupClues()
{
    const JackData& data = Profile::JackData();
    for (int index = 0; index < std::ssize(CluePanels); ++index)
        CluePanels[index]->Setup(index, {this, &JackDialog::OnResearch});
    const bool waiting = data.ResearchedClues < data.TotalClues;
    EmptyPanel->SetActive(!waiting);
    // ResearchedClues is also the index of the waiting clue. When none waits, that index may lie
    // past the last panel, so the view centres on the empty panel instead.
    ScrollPage1->CenterOn(waiting ? CluePanels.at(data.ResearchedClues)->Owner() : EmptyPanel);
}

void JackDialog::ShowTutorial()
{
    const int step = Profile::Data().Tutorial;
    if (step >= FirstTutorialStep && step <= LastTutorialStep)
        TutorialDialog::Instance->Show(step + 1);
}

void JackDialog::OnTabPage(int index)
{
    Sound::Play(SoundName::FolderBookmark);
    SetTabPage(index);
}

void JackDialog::SetTabPage(int index)
{
    for (int page = 0; page < PageCount; ++page)
    {
        Toggles[page]->SetOn(page == index, false);
        // The open tab cannot be pressed again, so one tab stays selected.
        Toggles[page]->SetInteractable(page != index);
        Pages[page]->SetActive(page == index);
    }
    if (index == VictimsPage)
        Profile::JackData().NotificationVictimCount = 0;
    if (index == SuspectsPage)
    {
        Profile::JackData().NotificationSuspectCount = 0;
        SetupPage3();
    }
    // Must follow the resets above, or the dot of the tab just opened would remain.
    SetupNotifications();
}

void JackDialog::SetupNotifications()
{
    Notifications[VictimsPage]->Setup(Profile::JackData().NotificationVictimCount);
    Notifications[SuspectsPage]->Setup(Profile::JackData().NotificationSuspectCount);
}

void JackDialog::SetupPage3()
{
    JackData& data = Profile::JackData();
    std::string profile = Localization::Get(StringName::MetagameProfile1);
    for (int clue = 0; clue < data.ResearchedClues; ++clue)
        profile += "\n" + Localization::GetMetagame(Config().Records.at(clue).ID + "_profile");
    // Until the first clue is examined, the sheet says so rather than stand empty.
    if (data.ResearchedClues == 0)
        profile += "\n" + Localization::Get(StringName::MetagameNoClues);
    Description->SetText(std::move(profile));

    JackPhoto->SetActive(data.Completed);
    Unknown->SetText(Localization::Get(data.Completed ? StringName::MetagameJack : StringName::MetagameUnknown));
    if (data.Completed)
        return CounterValue->Setup(1);
    // The counter is first put at the number the player saw last time, then counts to the current
    // one. If 1 clue was shown and 3 are researched now, it runs from the first record's count to
    // the third's. Storing the index afterwards keeps the same countdown from replaying on the
    // next visit.
    CounterValue->Setup(SuspectsAfter(data.ShownSuspectsIndex));
    CounterValue->Setup(SuspectsAfter(data.ResearchedClues), CounterTimer);
    data.ShownSuspectsIndex = data.ResearchedClues;
}

void JackDialog::SkipCounter()
{
    Sound::Play(SoundName::Click);
    CounterValue->EndCount();
}

// The index gives the clue's id, while the data researches whichever clue is next, so the caller
// must pass the index of the waiting clue.
void JackDialog::OnResearch(int index)
{
    // Copied, and captured by value below, because the fade's callback runs after this function
    // has returned.
    const std::string clueID = Config().Records.at(index).ID;
    if (!Profile::JackData().CanAffordNextClue())
        return OfferCoins(clueID);
    if (index == 0)
        TutorialResearchEvent.Raise();

    Sound::Play(SoundName::ResearchComplete);
    Profile::JackData().ResearchNextClue();
    // Research adds a suspect notice, so the dots are refreshed before the fade.
    SetupNotifications();
    BlackDialog::FadeOut({this, [this, clueID] {
                              Hide();
                              MessageDialog::Instance->Show(clueID);
                          }});
}

// Nothing is researched or paid here; the player has to press the clue again after getting coins.
void JackDialog::OfferCoins(const std::string& clueID)
{
    Sound::Play(SoundName::Click);
    TopDialog::Instance->ShowPanel(TopDialog::PanelType::Shop, false, true);
    TopDialog::Instance->HideButtons(true);
    CustomAnalytics::Log(CustomAnalytics::CoinsShopOpened, CustomAnalytics::Reason, CustomAnalytics::NotEnough);
    CustomAnalytics::Log(CustomAnalytics::NotEnoughCoinsView, CustomAnalytics::JackClue, clueID);
}

void JackDialog::ClickVictimHandler(const UIVictimPanel& panel)
{
    AboutDialog::Instance->Show(Localization::GetMetagame(panel.ID), panel.Owner(), panel.Anchor, panel.Gap);
}
}
