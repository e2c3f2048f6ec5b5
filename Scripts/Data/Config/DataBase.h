// All that the game knows about itself: the episodes with their locations, and every balance value. It lives for the
// whole run, and brings in the story content of one episode at a time.
#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Data/Config/ConfigFiles.h"

namespace Lanternfold
{
class DataBase : public Singleton<DataBase>
{
public:
    // The office first, then the episodes in story order.
    std::vector<EpisodeDesc> Episodes;
    // The daily challenge's pool of locations.
    EpisodeLocationConfig DailyChallengeConfig;

    static Lanternfold::MetagameConfig& MetagameConfig();

    // Drops the loaded episode, loads another and calls back when its registries may be used. The office has none, and
    // calls back at once.
    void LoadEpisode(std::string id, Action loadedCompletedCallback);
    void LoadEpisodeFromScene(std::string id, Action loadedCompletedCallback);

    // These log an id that they do not find, and give null or -1.
    const EpisodeDesc* GetEpisodeDesc(std::string_view episodeID) const;
    int EpisodeIndexOf(std::string_view episodeID) const;
    const LocationConfig* GetLocationConfig(std::string_view episodeID, std::string_view locationID) const;

    // Checks for those who make the content. The first reports on the sales' products; the second loads each episode in
    // turn and logs what is wrong with its conversations.
    std::string Validate() const;
    void ValidateEpisodes();

private:
    void OnCreated() override;
    void OnApplicationResumed() override;

    void RemoteSettingsHandler();
    void UnloadEpisode();
    Routine WaitForLocalizationAndScriptConfig(Action loadedCompletedCallback);
    void ValidateNextEpisode();

    static inline Ref<DataBase> _InCharge;

    Lanternfold::MetagameConfig _MetagameConfig;
    int _ValidateEpisodeIndex = 1;
};
}
