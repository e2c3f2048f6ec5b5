/*
 * Matches an episode's id to its script class through a fixed table and adds that class to the
 * object as a component.
 */
#include "Scripts/Story/Episodes/EpisodeScripts.h"

#include "Engine/Core/Log.h"

namespace Lanternfold
{
namespace
{
// Gives every script class a function of the same type, so that the table can hold them all.
template <class Script>
Ref<ScriptConfig> Add(Node object)
{
    return object->Add<Script>();
}

constexpr std::pair<std::string_view, Ref<ScriptConfig> (*)(Node)> Scripts[] = {
    {"Episode_1", Add<ScriptConfig_Episode_1>},   {"Episode_2", Add<ScriptConfig_Episode_2>},
    {"Episode_3", Add<ScriptConfig_Episode_3>},   {"Episode_4", Add<ScriptConfig_Episode_4>},
    {"Episode_5", Add<ScriptConfig_Episode_5>},   {"Episode_6", Add<ScriptConfig_Episode_6>},
    {"Episode_7", Add<ScriptConfig_Episode_7>},   {"Episode_8", Add<ScriptConfig_Episode_8>},
    {"Episode_9", Add<ScriptConfig_Episode_9>},   {"Episode_10", Add<ScriptConfig_Episode_10>},
    {"Episode_11", Add<ScriptConfig_Episode_11>}, {"Episode_12", Add<ScriptConfig_Episode_12>},
};
}

Ref<ScriptConfig> AddEpisodeScript(Node object, const std::string& episodeID)
{
    // Whole ids are compared, so "Episode_1" does not match "Episode_10".
    for (const auto& [id, add] : Scripts)
        if (id == episodeID)
            return add(object);
    Log::Error("Script not found: {0}", episodeID);
    return Add<ScriptConfig>(object);
}
}
