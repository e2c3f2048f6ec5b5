/*
 * Gathers the shared story lists from the files under Episodes/Shared when it is constructed, and
 * hands out their entries by id. Characters work differently: GetCharacter loads each from its own
 * file on the first request and keeps it. The pointers given out lead into this object, so they
 * last no longer than it does.
 */
#include "Scripts/Data/Episodes/DefaultEpisodeConfig.h"

#include "Engine/Serialization/Serializer.h"
#include "Scripts/App/Containers/Lookup.h"

namespace Lanternfold
{
DefaultEpisodeConfig::DefaultEpisodeConfig()
{
    for (const std::string& name : Resources::List("Episodes/Shared"))
    {
        const std::string file = "Episodes/Shared/" + name;
        // Failures are caught per file, so one that can't be parsed is logged and the rest still
        // load.
        try
        {
            if (const auto text = Resources::ReadText(file))
                ReadDocument<SharedStoryContent>(ParseJson(*text), *this, UnknownFields::Refuse);
        }
        catch (const SerializationError& failure)
        {
            Log::Error("{0}: {1}", file, failure.what());
        }
    }
}

void DefaultEpisodeConfig::OnCreated()
{
    if (IsDuplicate())
        Log::Error("DefaultEpisodeConfig already exists");
}

const EpisodeCharacterConfig* DefaultEpisodeConfig::GetCharacter(std::string_view id)
{
    if (const EpisodeCharacterConfig* known = FindByID(Characters, id))
        return known;
    // The id names the file. A miss is not remembered, so each further request looks for the file
    // and logs again.
    if (const std::string file = Format("Characters/{0}.json", id); Resources::Exists(file))
        if (auto character = LoadJsonResource<EpisodeCharacterConfig>(file))
            return &Characters.emplace_back(std::move(*character));
    // Also reached when the file exists but yields no character.
    Log::Error("Character not found <{0}>", id);
    return nullptr;
}

const MessageConfig* DefaultEpisodeConfig::GetMetagameMessageConfig(std::string_view id) const
{
    return LoggedIfNull(FindByID(MetagameDialogs, id), "MetagameDialog not found <{0}>", id);
}

const MessageConfig* DefaultEpisodeConfig::GetTutorialMessageConfig(std::string_view id) const
{
    return LoggedIfNull(FindByID(TutorialDialogs, id), "TutorialDialog not found <{0}>", id);
}

const TaskConfig* DefaultEpisodeConfig::GetTutorialTaskConfig(std::string_view id) const
{
    return LoggedIfNull(FindByID(TutorialTasks, id), "TutorialTasks not found <{0}>", id);
}

const MessageConfig* DefaultEpisodeConfig::GetEventMessageConfig(std::string_view id) const
{
    return LoggedIfNull(FindByID(EventHalloweenDialogs, id), "EventHalloweenDialog not found <{0}>", id);
}

const TaskConfig* DefaultEpisodeConfig::GetEventTaskConfig(std::string_view id) const
{
    return LoggedIfNull(FindByID(EventHalloweenTasks, id), "EventHalloweenTasks not found <{0}>", id);
}

const PopupConfig* DefaultEpisodeConfig::GetEventPopup(std::string_view id) const
{
    // Popups are matched by Name, not by an ID.
    return LoggedIfNull(FindBy(EventPopups, &PopupConfig::Name, id), "Popup not found: {0}", id);
}
}
