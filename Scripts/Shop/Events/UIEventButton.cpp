/*
 * Keeps the player's event record in step with the date and counts down the time left on the
 * marker. Setup picks the event and shows or hides the marker, OnFrame counts and completes the
 * event at zero, and resuming the app reads the clock anew. When the hiding animation ends, the
 * object is switched off if no event is on.
 */
#include "Scripts/Shop/Events/UIEventButton.h"

#include "Platform/Clock.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Events/EventStory.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"

namespace Lanternfold
{
void UIEventButton::OnCreated()
{
    Anim->BackwardEndedEvent.Add(this, &UIEventButton::HiddenHandler);
}

void UIEventButton::Setup()
{
    constexpr int FirstEpisodeIndex = 2;
    // Off first, so that each early return below leaves the marker hidden.
    Owner()->SetActive(false);
    if (Profile::Data().ActiveEpisodeIndex < FirstEpisodeIndex)
        return;

    std::optional<EventData>& record = Profile::Data().EventData;
    const int index = GetCurrentEventByDate();
    if (index < 0)
        return record.reset();
    // The same event keeps its progress. If the record holds event 0 and the date gives 1, a fresh
    // record replaces it.
    if (!record || record->EventIndex != index)
        record.emplace().EventIndex = index;
    // The finished record is kept, which stops the same event from starting over while its dates
    // last.
    if (record->Phase == EventPhase::Completed)
        return;

    Owner()->SetActive(true);
    Icon->Picture = Icons.at(index);
    Marker->Picture = Markers.at(index);
    Caption->SetText(Utils::TimeToStringClever(_TotalTime));
    // Setup can run again on the same record, and without the removal the handler would be added
    // twice.
    record->UpdatedEvent.RemoveAllOf(this);
    record->UpdatedEvent.Add(this, &UIEventButton::UpdateHandler);
    UpdateHandler();
}

int UIEventButton::GetCurrentEventByDate()
{
    const auto& events = DataBase::MetagameConfig().EventConfigs;
    for (int index = 0; index < CountOf(events); ++index)
        if (const auto left = events[index].GetTimeLeft(Clock::Current().WallTime()))
        {
            _TotalTime = *left;
            return index;
        }
    return -1;
}

void UIEventButton::Show()
{
    if (!Owner()->IsActiveSelf())
        return;
    CustomAnalytics::Log(CustomAnalytics::EventOpen);
    MapMarker::Show();
}

void UIEventButton::UpdateHandler()
{
    using enum EventPhase;
    const EventData& data = *Profile::EventData();
    const bool walking = data.Phase == MoveToMinigame || data.Phase == MoveToFinal;
    // On a walk the arrow waits for the timer: with 30 left it is off, at 0 it is on.
    Arrow->SetActive(data.Phase == Initial || (walking && data.Timer == 0));
}

// The countdown runs on frame time, which leaves out the time away.
void UIEventButton::OnApplicationResumed()
{
    const EventData* data = Profile::EventData();
    // An event that ended meanwhile gives 0, and the next tick in OnFrame completes it.
    if (data && Owner()->IsActive())
        _TotalTime = data->GetEventConfig().GetTimeLeft(Clock::Current().WallTime()).value_or(0);
}

void UIEventButton::OnFrame()
{
    if ((_Time += Time::Delta()) < 1)
        return;
    // The remainder is carried over to avoid drift: three frames of 0.4 make 1.2, which is one
    // tick with 0.2 kept.
    _Time -= 1;
    // Clamping makes the test for exactly zero below work, as 0.4 left becomes 0 and not -0.6.
    _TotalTime = std::max(_TotalTime - 1, 0.0);
    Caption->SetText(Utils::TimeToStringClever(_TotalTime));
    if (_TotalTime == 0 && EventStory::IsOn())
    {
        // Completing the phase turns IsOn false, so this branch runs once and HiddenHandler may
        // switch the object off.
        Profile::EventData()->Phase = EventPhase::Completed;
        Hide();
    }
}

void UIEventButton::HiddenHandler()
{
    // While the event is on the object stays active, because Show ignores an inactive one.
    if (!EventStory::IsOn())
        Owner()->SetActive(false);
}

void UIEventButton::OnClick()
{
    if (!EventStory::IsOn())
        return;
    Sound::Play(SoundName::Click);
    if (Profile::EventData()->Phase == EventPhase::Buy)
        return EventStory::ShowEventTask();
    BlackDialog::FadeOut([] {
        EpisodeMapDialog::Instance->Hide();
        EventStory::Resume();
    });
}
}
