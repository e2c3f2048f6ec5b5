/*
 * Loads the configuration and episode table at creation, lets remote settings update the balance
 * values, and swaps episode content scenes in and out. An episode load first destroys the old
 * registries, then adds the scene and waits in a routine before calling back. Validation of the
 * episodes is a chain of such loads, with each callback starting the next.
 */
#include "Scripts/Data/Config/DataBase.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Platform/RemoteSettings.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Episodes/DefaultEpisodeConfig.h"
#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"

namespace Lanternfold
{
// Reads through Instance, so it can be used only once the component exists. Callers get the live
// record, which a remote update changes in place.
MetagameConfig& DataBase::MetagameConfig()
{
    return Instance->_MetagameConfig;
}

void DataBase::OnCreated()
{
    if (_InCharge)
    {
        Log::Error("DataBase::Instance is not null");
        // A second DataBase gives way to the first, and returns before it loads or subscribes to
        // anything.
        Instance = _InCharge;
        return;
    }
    Instance = _InCharge = this;

    // The files are read before the fetch, so a remote update has a complete configuration to work
    // on.
    _MetagameConfig = LoadMetagameConfig();
    _MetagameConfig.Initialize();
    EpisodeTable table = LoadEpisodeTable();
    Episodes = std::move(table.Episodes);
    DailyChallengeConfig = std::move(table.DailyChallengePool);

    // Subscribing comes before the fetch, so that its update cannot be missed.
    RemoteSettings::Current().UpdatedEvent.Add(this, &DataBase::RemoteSettingsHandler);
    RemoteSettings::Current().Fetch();
}

void DataBase::OnApplicationResumed()
{
    RemoteSettings::Current().Fetch();
}

void DataBase::RemoteSettingsHandler()
{
    _MetagameConfig.RemoteSettings_Updated(RemoteSettings::Current());
}

void DataBase::LoadEpisode(std::string id, Action loadedCompletedCallback)
{
    // The wait after loading tests only that the registries exist, not whose they are, so the old
    // ones have to be dropped first.
    UnloadEpisode();
    LoadEpisodeFromScene(std::move(id), std::move(loadedCompletedCallback));
}

void DataBase::UnloadEpisode()
{
    if (EpisodeLocalization::Instance)
        EpisodeLocalization::Instance->Destroy();
    if (EpisodeScriptConfig::Instance)
        EpisodeScriptConfig::Instance->Destroy();
}

void DataBase::LoadEpisodeFromScene(std::string id, Action loadedCompletedCallback)
{
    // Here the callback runs before this method returns, so a caller must have its own state ready
    // before the call.
    if (id == Globals::TutorialEpisodeID)
    {
        loadedCompletedCallback();
        return;
    }
    SceneManager::LoadAdditive(std::move(id));
    StartRoutine(WaitForLocalizationAndScriptConfig(std::move(loadedCompletedCallback)));
}

Routine DataBase::WaitForLocalizationAndScriptConfig(Action loadedCompletedCallback)
{
    // A scene that fails to bring them must not hang the caller.
    co_await Until([] {
        // The wait also ends when no load is pending, so the callback alone does not prove that
        // both registries are there.
        return (EpisodeLocalization::Instance && EpisodeScriptConfig::Instance) || !SceneManager::IsLoadPending();
    });
    loadedCompletedCallback();
}

const EpisodeDesc* DataBase::GetEpisodeDesc(std::string_view episodeID) const
{
    return LoggedIfNull(FindByID(Episodes, episodeID), "Episode not found <{0}>", episodeID);
}

int DataBase::EpisodeIndexOf(std::string_view episodeID) const
{
    const EpisodeDesc* episode = GetEpisodeDesc(episodeID);
    // The pointer leads into Episodes, so its distance from the start is the index: the third
    // entry gives 2.
    return episode ? static_cast<int>(episode - Episodes.data()) : -1;
}

const LocationConfig* DataBase::GetLocationConfig(std::string_view episodeID, std::string_view locationID) const
{
    const EpisodeDesc* episode = GetEpisodeDesc(episodeID);
    return episode ? episode->EpisodeLocationConfig.GetLocationConfig(episodeID, locationID) : nullptr;
}

std::string DataBase::Validate() const
{
    std::string report;
    for (const SaleConfig& page : _MetagameConfig.SaleConfigs)
        if (!_MetagameConfig.GetProductConfig(page.FullPriceProductID))
            report += Format("id <{0}> not found", page.FullPriceProductID);
    return report.empty() ? "Success!" : report;
}

void DataBase::ValidateEpisodes()
{
    if (!DefaultEpisodeConfig::Instance)
        SceneManager::ActiveRoot()->AddChild("DefaultEpisodeConfig")->Add<DefaultEpisodeConfig>();
    // Starts at 1 to pass over the office at index 0.
    _ValidateEpisodeIndex = 1;
    ValidateNextEpisode();
}

void DataBase::ValidateNextEpisode()
{
    // Past the last entry, the episode loaded for the check is dropped again.
    if (_ValidateEpisodeIndex >= CountOf(Episodes))
    {
        UnloadEpisode();
        return;
    }
    // The index moves on before the load, so the callback finds the next episode. The id is copied
    // because the callback outlives this call.
    const std::string id = Episodes[_ValidateEpisodeIndex++].ID;
    const auto validate = [this, id] {
        if (EpisodeScriptConfig::Instance->Validate())
            Log::Info("Validation successfull <{0}>", id);
        ValidateNextEpisode();
    };
    LoadEpisode(id, {this, validate});
}
}
