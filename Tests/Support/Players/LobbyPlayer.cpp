/*
 * Chooses one move at a time from a fixed chain of handlers, which pass by returning false when
 * their window is absent or offers nothing to do. The order is the priority: message boxes,
 * rewards and story windows first, then the research, case file and quest windows, then the map,
 * and last a way out of whatever is left. Nothing is remembered between moves, as the handlers
 * read the profile and the windows afresh. Time spent away for energy or research counts as a
 * move.
 */
#include "Tests/Support/Players/LobbyPlayer.h"

#include "Engine/Render/Screen.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/HelperManager.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/CityQuests/CityQuestDialog.h"
#include "Scripts/Features/CityQuests/UICityQuestButton.h"
#include "Scripts/Features/CityQuests/UIInventoryButton.h"
#include "Scripts/Features/Jack/JackDialog.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Map/StoryButtons.h"
#include "Scripts/Story/Map/UICaseButton.h"
#include "Scripts/Story/Map/UILocationPanel.h"
#include "Scripts/Story/Research/ResearchDialog.h"
#include "Scripts/Story/Research/UIResearchButton.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/Widgets/UINotificationButton.h"

namespace Lanternfold::LobbyPlayer
{
namespace
{
template <class Window>
Ref<Window> Visible()
{
    // Null both when there is no instance and when it is hidden, so callers need a single test.
    return Window::Instance && Window::Instance->IsVisible() ? Window::Instance : nullptr;
}

bool TapIfThere(Harness& game, std::initializer_list<std::string_view> paths)
{
    return std::ranges::any_of(paths, [&game](std::string_view path) { return game.TapControl(path); });
}

// Rests first when the energy would not do for a search.
bool TapToPlay(Harness& game, Node button)
{
    // Checked before the energy, so that no time is spent resting for a button that a tap cannot
    // reach.
    if (!game.TapPointOf(button))
        return false;
    // The larger cost decides: with costs of 10 and 15, an energy of 12 means a rest. The button
    // is then left for a later move.
    if (Profile::Energy() >= std::max(Profile::EnergyPerGame(), Profile::EnergyPerCompletedGame()))
        return game.Tap(button);
    game.Away(HelperManager::Instance->SecondsToFullEnergy() + 1);
    return true;
}

bool AnswerBox(Harness& game)
{
    const auto box = Visible<MessageBoxDialog>();
    if (!box)
        return false;
    // The box about an opened episode is accepted. Others are closed, with OK as the fallback when
    // the close button cannot be tapped.
    const bool wanted = box->Title->Text() == Localization::Get(StringName::EpisodeOpened);
    return (!wanted && game.Tap(box->CloseButton)) || game.Tap(box->OkButton);
}

// A story window goes on at a tap anywhere on it. Page arrows share the name (the leaderboard's ranges go round
// for ever), so only a "Next" that covers at least half the screen counts.
bool GoOnWithStory(Harness& game)
{
    // On a screen of 1280 by 720 the control has to be at least 640 wide and 360 high.
    const Vec2 screen = Screen::Size();
    for (const ScreenControl& control : game.Controls())
        if ((control.Path == "Next" || control.Path.ends_with("/Next")) && control.Area.Width() * 2 >= screen.x &&
            control.Area.Height() * 2 >= screen.y)
            return game.Tap(control.Control);
    return false;
}

bool EmptyLootbox(Harness& game)
{
    const Ref<LootboxPanel> panel = TopDialog::Instance ? TopDialog::Instance->LootboxPanel : nullptr;
    if (!panel || !panel->IsVisible())
        return false;
    // The last listed control inside the panel gets the tap. If none is within reach, the move
    // passes to the next handler.
    for (const ScreenControl& control : game.Controls() | std::views::reverse)
        if (control.Control->IsWithin(*panel->Owner()))
        {
            game.Tap(control.TapPoint);
            game.Wait(0.5);
            return true;
        }
    return false;
}

// A research that is still running is waited for on the map.
bool CollectResearch(Harness& game)
{
    const auto window = Visible<ResearchDialog>();
    // Close comes second, so a finished research is collected before the window goes.
    return window && (game.Tap(window->CompleteButton) || game.Tap(window->CloseButton));
}

bool AwaitResearch(Harness& game, Node button)
{
    const ResearchData& research = Profile::ActiveEpisode().ResearchData;
    // Time is let pass only for a running research whose button is within reach; otherwise the
    // button is simply tried.
    if (research.State != ResearchState::InProgress || !game.TapPointOf(button))
        return game.Tap(button);
    game.Away(research.SecondsRemaining + 1);
    return true;
}

bool CanExamineClue()
{
    const JackData& file = Profile::JackData();
    return file.ResearchedClues < file.TotalClues && file.CanAffordNextClue();
}

bool WorkOnCaseFile(Harness& game)
{
    const auto file = Visible<JackDialog>();
    // The number of researched clues is also the index of the next one: after 3 clues, panel 3 is
    // tapped. If its button is out of reach, the clues page is brought up, unless it is showing
    // already, when another tap on its toggle would gain nothing.
    return file && CanExamineClue() &&
           (game.Tap(file->CluePanels.at(Profile::JackData().ResearchedClues)->ResearchBtn) ||
            (!file->Pages[JackDialog::CluesPage]->IsActive() &&
             game.Tap(file->Toggles[JackDialog::CluesPage]->Owner())));
}

// The next episode lacks badges, or coins for the case file.
bool NeedsQuests()
{
    const EpisodeData* next = Profile::GetNextEpisode();
    return next && (next->EpisodeState == EpisodeState::OpenedRequireBadges ||
                    (next->EpisodeState == EpisodeState::OpenedRequireJackClues && !CanExamineClue()));
}

bool WorkOnQuest(Harness& game)
{
    const auto window = Visible<CityQuestDialog>();
    if (!window)
        return false;
    // Comes before the question of need, so a finished quest is collected even when the next
    // episode lacks nothing.
    if (game.Tap(window->FinishButton))
        return true;
    if (!NeedsQuests())
        return false;
    // With the back button showing, a location has been picked and its search can start. Otherwise
    // the first item not yet held is tapped.
    if (window->BackButton->IsActive())
        return window->SelectedLocation() && TapToPlay(game, window->SelectedLocation()->PlayButton);
    return std::ranges::any_of(window->InventoryButtons,
                               [&game](const auto& item) { return !item->HaveItem() && game.Tap(item->Owner()); });
}

// Of the quests on the map, the one that is nearest to done.
Node BestMarker(const EpisodeMapDialog& map)
{
    // Counts the kinds of item held, not their amounts. A hidden marker gets -1 and so loses even
    // to a quest with no items; if all are hidden, the first is returned. The list must not be
    // empty.
    const auto held = [](const Ref<UICityQuestButton>& marker) {
        if (!marker->Owner()->IsActive())
            return -1;
        int count = 0;
        for (int position = 0; position < CityQuestsConfig::ItemsPerQuest; ++position)
            count +=
                Profile::CityQuestsData().InventoryAmount.at(marker->CityQuestData()->Config().GetItemID(position)) > 0;
        return count;
    };
    return std::ranges::max(map.CityQuestButtons, {}, held)->Owner();
}

bool FollowMap(Harness& game)
{
    const auto map = Visible<EpisodeMapDialog>();
    if (!map)
        return false;
    if (TapToPlay(game, map->ClueButton->Owner()) || game.Tap(map->MinigameButton->Owner()) ||
        AwaitResearch(game, map->ResearchButton->Owner()))
        return true;
    const EpisodeData* next = Profile::GetNextEpisode();
    if (!next || !Profile::ActiveEpisode().Completed())
        return false;
    // When the best marker cannot be tapped, the city button is the other way to the quests.
    if (NeedsQuests())
        return game.Tap(BestMarker(*map)) || game.TapControl("LocationPanel/City");
    // An episode that is not open yet but needs no quests leads to the case file, where a clue can
    // be paid for.
    return game.Tap(next->EpisodeState == EpisodeState::Opened ? map->CaseButton->Owner() : map->JackButton->Owner());
}

// Whatever else is in front is of no interest.
bool Leave(Harness& game)
{
    // Searches, puzzles and scene changes are not windows to be closed, so Back must not be
    // pressed there.
    if (SceneManager::IsOpen(SceneName::Hog) || SceneManager::IsLoadPending() ||
        SceneManager::ActiveRoot()->Name.starts_with("Minigame"))
        return false;
    // A menu button within reach means that nothing covers the map, so there is nothing to leave.
    const auto map = Visible<EpisodeMapDialog>();
    if (map && game.TapPointOf(map->MenuButton->Owner()))
        return false;
    // Only a tooltip is left to be in the way, and any tap takes that off.
    if (map && !map->HasOnTopWindows() && !TopDialog::Instance->IsAnyPanelVisible())
    {
        // Aims at a point because the overload for a control would refuse a covered button.
        game.Tap(Harness::WindowPoint(map->MenuButton->Owner()->WorldRect().Center()));
        return true;
    }
    // Taken before Back is pressed: the same number of controls afterwards is read as a window
    // that stayed open. The loop then tries them from the last to the first until one tap lands.
    // Whether the game still runs is asked before its controls are, since Back may have quit it.
    const auto before = game.Controls();
    game.Back();
    game.Wait(0.5);
    // A window that the back key does not close is left by a button that costs nothing.
    for (const ScreenControl& control : before | std::views::reverse)
        if (control.Path.find("Buy") == control.Path.npos && control.Path.find("/TopBar/") == control.Path.npos &&
            game.IsRunning() && game.Controls().size() == before.size() && game.Tap(control.Control))
            break;
    return true;
}
}

bool Act(Harness& game)
{
    return AnswerBox(game) || EmptyLootbox(game) || GoOnWithStory(game) ||
           TapIfThere(game, {"VideoDialog/Skip", "Continue", "ClaimRewardDailyChallenge"}) || CollectResearch(game) ||
           WorkOnCaseFile(game) || WorkOnQuest(game) || FollowMap(game) || Leave(game);
}
}
