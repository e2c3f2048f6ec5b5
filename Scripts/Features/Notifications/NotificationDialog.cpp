/*
 * Turns events of the profile into flags. All news goes into one list, in which the oldest entry
 * of each kind is the one on show and the later ones wait. When a flag has gone, its callback
 * removes the entry and shows the next of the same kind. Kinds do not wait for each other, since
 * each has its own panel.
 */
#include "Scripts/Features/Notifications/NotificationDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void NotificationDialog::OnCreated()
{
    if (IsDuplicate())
        Log::Error("NotificationDialog already exists");
    Dialog::OnCreated();
    Profile::LevelChangedEvent.Add(this, &NotificationDialog::LevelChangedHandler);
    Profile::AchievementsData().AchievementCompletedEvent.Add(
        this, [this](AchievementType, int, int reward) { Add(PanelType::Achievement, reward); });
    Profile::CollectionsData().CardAddedEvent.Add(this, [this](const std::string&) { Add(PanelType::CardAdded, 0); });
    Profile::ActiveEpisode().ResearchData.OnUpdatedEvent.Add(this, &NotificationDialog::ResearchHandler);
}

void NotificationDialog::LevelChangedHandler(int level, int energyRestored)
{
    Add(PanelType::NewLevel, level);
    if (energyRestored > 0)
        Add(PanelType::EnergyRestored, energyRestored);
}

void NotificationDialog::ResearchHandler()
{
    // The event also comes for other updates of the research, and those are not news.
    if (Profile::ActiveEpisode().ResearchData.State == ResearchState::BeforeCompleted)
        Add(PanelType::ResearchCompleted, 0);
}

void NotificationDialog::Add(PanelType panelType, int value)
{
    _Entries.push_back({_NextID++, panelType, value});
    // The new entry is counted too, so 1 means that no flag of this kind is up. Otherwise
    // HidedCallback gets to it later.
    if (std::ranges::count(_Entries, panelType, &Entry::Panel) == 1)
        ShowNextEntry(panelType);
}

void NotificationDialog::ShowNextEntry(PanelType panelType)
{
    if (const auto entry = std::ranges::find(_Entries, panelType, &Entry::Panel); entry != _Entries.end())
        ShowPanel(*entry);
}

void NotificationDialog::ShowPanel(const Entry& entry)
{
    // The labels are filled here and not in Add, or a waiting entry would overwrite the number on
    // the flag now showing.
    Sound::Play(entry.Panel == PanelType::NewLevel ? SoundName::NewLevel : SoundName::Flag);
    if (entry.Panel == PanelType::NewLevel)
        Level->SetText(ToText(entry.Value));
    else if (entry.Panel == PanelType::Achievement)
        AchievementValue->SetText(ToText(entry.Value));

    const Ref<UIFlagPanel> flag = Panels.at(std::size_t(entry.Panel));
    if (Arrange)
    {
        // Takes the first free place. With TopY 140 and StepY -140, places 0, 1 and 2 lie at 140,
        // 0 and -140.
        const auto place = std::ranges::find(_Busy, 0) - _Busy.begin();
        _Busy.at(place) = entry.ID;
        flag->Owner()->Position = {0, TopY + StepY * float(place)};
    }
    flag->Show(entry.ID, {this, &NotificationDialog::HidedCallback});
}

void NotificationDialog::HidedCallback(int id)
{
    const auto entry = std::ranges::find(_Entries, id, &Entry::ID);
    if (entry == _Entries.end())
        return Log::Error("Panel not found <{0}>", id);
    // Copied before the erase, which invalidates the iterator.
    const PanelType type = entry->Panel;
    _Entries.erase(entry);
    // The place is freed before the next entry is shown, so that entry can take it. Ids start at 1
    // and never match a free place.
    std::ranges::replace(_Busy, id, 0);
    ShowNextEntry(type);
}
}
