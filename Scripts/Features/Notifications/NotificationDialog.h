// Announces a new level, refilled energy, an achievement, a card and a finished research with flags at the side of the
// screen. Different kinds of news stand one below the other; news of one kind waits its turn.
#pragma once

#include "Engine/Serialization/Fields.h"
#include "Engine/Text/Label.h"
#include "Scripts/Features/Notifications/UIFlagPanel.h"
#include "Scripts/UI/Dialogs/Dialog.h"

#include <array>

namespace Lanternfold
{
class NotificationDialog : public Singleton<NotificationDialog, Dialog>
{
public:
    enum class PanelType
    {
        NewLevel,
        EnergyRestored,
        Achievement,
        CardAdded,
        ResearchCompleted,
        Count
    };
    BOOST_DESCRIBE_NESTED_ENUM(PanelType, NewLevel, EnergyRestored, Achievement, CardAdded, ResearchCompleted, Count)

    // The height of the first place, and the way from one place to the next.
    float TopY = 140;
    float StepY = -140;
    // Off leaves each flag where it was built.
    bool Arrange = true;
    std::array<Ref<UIFlagPanel>, std::size_t(PanelType::Count)> Panels;
    Ref<Label> Level;
    Ref<Label> AchievementValue;

    void Add(PanelType panelType, int value);

protected:
    void OnCreated() override;

private:
    struct Entry
    {
        int ID = 0;
        PanelType Panel = PanelType::NewLevel;
        int Value = 0;
    };

    void LevelChangedHandler(int level, int energyRestored);
    void ResearchHandler();
    void ShowNextEntry(PanelType panelType);
    void ShowPanel(const Entry& entry);
    void HidedCallback(int id);

    // Shown and waiting, in the order of arrival.
    std::vector<Entry> _Entries;
    int _NextID = 1;
    // The entry in each place, or 0. There is a place for every kind, so one is always free.
    std::array<int, std::size_t(PanelType::Count)> _Busy{};
};
}
