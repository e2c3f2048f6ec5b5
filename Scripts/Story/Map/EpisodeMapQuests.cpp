// The quests on the city: their markers, and the little show that a finished one puts on.
#include "Engine/Core/Log.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/CityQuests/CityQuestDialog.h"
#include "Scripts/Features/CityQuests/QuestCompletedAnim.h"
#include "Scripts/Features/CityQuests/UICityQuestButton.h"
#include "Scripts/Shop/DailyChallenge/UIDailyChallengeButton.h"
#include "Scripts/Shop/Events/UIEventButton.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Dialogs/InputHold.h"

namespace Lanternfold
{
void EpisodeMapDialog::FillPositions()
{
    // The index in this list is the slot number that a quest keeps as MapLocationIndex.
    for (const auto& marker : CityQuestButtons)
        _Positions.push_back(marker->Owner()->LocalPosition());
}

void EpisodeMapDialog::SetupQuests()
{
    for (const auto& marker : CityQuestButtons)
    {
        marker->Owner()->SetActive(false);
        marker->OnClickEvent.Set(this, &EpisodeMapDialog::CityQuestClickHandler);
    }
}

void EpisodeMapDialog::SetupCityQuests()
{
    const auto& quests = Profile::CityQuestsData().CityQuests;
    // Markers are handed out in the order of the quests, while the place comes from each quest's
    // own slot. With two quests, markers 0 and 1 are used and the others are switched off.
    for (std::size_t i = 0; i < CityQuestButtons.size(); ++i)
        if (i < quests.size())
            PlaceMarker(CityQuestButtons[i], quests[i]);
        else
            CityQuestButtons[i]->Owner()->SetActive(false);
}

void EpisodeMapDialog::PlaceMarker(Ref<UICityQuestButton> marker, CityQuestPtr data)
{
    // The slot is read before the data is moved into Setup; the other way round the pointer would
    // be empty.
    marker->Owner()->SetLocalPosition(_Positions.at(data->MapLocationIndex));
    marker->Setup(std::move(data));
}

std::vector<Ref<MapMarker>> EpisodeMapDialog::ActiveMarkers() const
{
    std::vector<Ref<MapMarker>> markers(CityQuestButtons.begin(), CityQuestButtons.end());
    markers.insert(markers.end(), {DailyChallengeButton, EventButton});
    // The test is on the marker's own switch, so markers are still found while the city panel
    // around them is off.
    std::erase_if(markers, [](const Ref<MapMarker>& marker) { return !marker->Owner()->IsActiveSelf(); });
    return markers;
}

// Behind the list of locations a newcomer waits, and comes up with the others when the city is back.
void EpisodeMapDialog::Introduce(Ref<MapMarker> marker)
{
    marker->Conceal();
    if (!Profile::Data().LocationPanel)
        marker->Show();
}

void EpisodeMapDialog::QuestGeneratedHandler(CityQuestPtr data)
{
    const auto isFree = [](const Ref<UICityQuestButton>& marker) { return !marker->Owner()->IsActiveSelf(); };
    // An inactive marker is a free one. If all are taken, the quest stays in the profile without a
    // marker and the error is logged.
    const auto marker = std::ranges::find_if(CityQuestButtons, isFree);
    if (marker == CityQuestButtons.end())
        return Log::Error("Button for CityQuest not found!");
    PlaceMarker(*marker, std::move(data));
    Introduce(*marker);
}

void EpisodeMapDialog::DailyChallengeGeneratedHandler()
{
    DailyChallengeButton->Setup();
    if (DailyChallengeButton->Owner()->IsActiveSelf())
        Introduce(DailyChallengeButton);
}

void EpisodeMapDialog::CityQuestClickHandler(CityQuestPtr data)
{
    CityQuestDialog::Instance->Show(std::move(data), false);
}

void EpisodeMapDialog::CompleteQuest(CityQuestPtr data)
{
    // The quest is kept in a member because the show runs through two routines and an event. The
    // hold taken here is released only at the end of PayForCompletion.
    _CompletedQuestData = std::move(data);
    _Hold->Take();
    StartRoutine(PlayCompletion());
}

Routine EpisodeMapDialog::PlayCompletion()
{
    Ref<MapMarker> finished;
    // The finished quest's marker stays alone on the map for half a second, then gives way to the
    // animation. If it has no marker, the animation plays all the same.
    for (const auto& marker : ActiveMarkers())
        if (const auto quest = marker.As<UICityQuestButton>(); quest && quest->CityQuestData() == _CompletedQuestData)
            finished = marker;
        else
            marker->Hide();
    co_await Seconds(0.5f);

    if (finished)
        finished->Owner()->SetActive(false);
    // The animations are ordered by slot like the positions, so this one plays where the quest
    // stood.
    const Ref<QuestCompletedAnim> arrest = CompletedAnims.at(_CompletedQuestData->MapLocationIndex);
    arrest->EndEvent.Set(this, &EpisodeMapDialog::CompletedQuestAwardHandler);
    arrest->Play(_CompletedQuestData->Config().ID);
}

void EpisodeMapDialog::CompletedQuestAwardHandler(Vec2 position)
{
    QuestRewardParent->SetWorldPosition(position);
    QuestReward->Owner()->SetActive(true);
    QuestReward->Play();
    StartRoutine(PayForCompletion());
}

Routine EpisodeMapDialog::PayForCompletion()
{
    co_await Seconds(2.5f);
    // The local pointer keeps the quest alive for the payment, while the member is freed for the
    // next completion.
    const CityQuestPtr quest = std::exchange(_CompletedQuestData, nullptr);
    QuestReward->Owner()->SetActive(false);
    Profile::IncreaseReputation();
    // The finished marker was switched off in PlayCompletion, so it is not among those that
    // return.
    for (const auto& marker : ActiveMarkers())
        marker->Show();
    Profile::CityQuestsData().PayAward(*quest);
    Profile::CityQuestsData().Complete(quest);
    _Hold->Release();
}
}
