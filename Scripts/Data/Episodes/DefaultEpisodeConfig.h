// The story content that belongs to no episode: the regular cast, and the conversations, tasks and popups of the case
// file, the tutorial and the events. Each scene that tells story holds one of its own.
#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Data/Episodes/EpisodeCharacterConfig.h"
#include "Scripts/Story/Conversation/MessageConfig.h"
#include "Scripts/Story/Popups/PopupConfig.h"
#include "Scripts/Story/Task/TaskConfig.h"

#include <deque>

namespace Lanternfold
{
// The files of Content/Episodes/Shared/ each hold some of these lists.
struct SharedStoryContent
{
    std::vector<MessageConfig> MetagameDialogs;
    std::vector<MessageConfig> TutorialDialogs;
    std::vector<TaskConfig> TutorialTasks;
    std::vector<MessageConfig> EventHalloweenDialogs; // of all events
    std::vector<TaskConfig> EventHalloweenTasks;
    std::vector<PopupConfig> EventPopups;
};
BOOST_DESCRIBE_STRUCT(SharedStoryContent, (),
                      (MetagameDialogs, TutorialDialogs, TutorialTasks, EventHalloweenDialogs, EventHalloweenTasks,
                       EventPopups))

class DefaultEpisodeConfig : public Singleton<DefaultEpisodeConfig>, public SharedStoryContent
{
public:
    // Those asked for so far. A deque, so that a newcomer does not move the ones already handed out.
    std::deque<EpisodeCharacterConfig> Characters;

    DefaultEpisodeConfig();

    // Each logs an id that it does not find, and gives null.
    const EpisodeCharacterConfig* GetCharacter(std::string_view id);
    const MessageConfig* GetMetagameMessageConfig(std::string_view id) const;
    const MessageConfig* GetTutorialMessageConfig(std::string_view id) const;
    const TaskConfig* GetTutorialTaskConfig(std::string_view id) const;
    const MessageConfig* GetEventMessageConfig(std::string_view id) const;
    const TaskConfig* GetEventTaskConfig(std::string_view id) const;
    const PopupConfig* GetEventPopup(std::string_view id) const;

private:
    void OnCreated() override;
};
}
