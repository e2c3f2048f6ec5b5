/*
 * Keeps one episode's progress consistent as the story moves: which locations are open, which clue
 * is pending and how far the research has run. Research goes from None to InProgress in
 * GiveResearch, and to BeforeCompleted when UpdateResearch has used up its seconds. HelperManager
 * calls UpdateResearch with one second per tick or with a whole absence. Events are raised after
 * the data has changed, so listeners read the new state.
 */
#include "Scripts/Data/Profile/EpisodeData.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
EpisodeData::EpisodeData(const EpisodeDesc& desc)
    : ID(desc.ID), EpisodeState(desc.Locked ? EpisodeState::Locked : EpisodeState::Opened)
{
    // Locations keep the order of the config table, so at creation an index means the same
    // location in both.
    for (const LocationConfig& location : desc.EpisodeLocationConfig.Configs)
        Locations.push_back({.EpisodeID = ID, .LocationID = location.ID});
}

void EpisodeData::Reset()
{
    Record = 0;
    ClueID.clear();
    // The research's ID and seconds may stay behind, since UpdateResearch ignores them unless the
    // state is InProgress.
    ResearchData.State = ResearchState::None;
}

void EpisodeData::SetClue(std::string_view id)
{
    if (!id.empty() && !ClueID.empty())
    {
        Log::Error("Previous clue not found: {0}, but new assigned {1}", ClueID, id);
        return;
    }
    ClueID = id;
    ClueState = ClueState::Unlocked;
}

LocationData* EpisodeData::GetLocation(std::string_view id)
{
    const int index = GetLocationIndex(id);
    // Points into the vector, so it must not be kept across a change in the number of locations.
    return index < 0 ? nullptr : &Locations[index];
}

int EpisodeData::GetLocationIndex(std::string_view id) const
{
    if (const LocationData* location = FindBy(Locations, &LocationData::LocationID, id))
        return static_cast<int>(location - Locations.data());
    Log::Error("Location not found <{0}>", id);
    return -1;
}

bool EpisodeData::UnlockLocation(std::string_view id)
{
    LocationData* location = FindBy(Locations, &LocationData::LocationID, id);
    // The event is raised only on the first unlock, while the result is true for any known
    // location, also one that was already open.
    if (location && !location->Unlocked)
    {
        location->Unlocked = true;
        UnlockLocationEvent.Raise(GetLocationIndex(id));
    }
    return location != nullptr;
}

bool EpisodeData::SetLocationVariant(std::string_view locationID, int variant)
{
    LocationData* location = FindBy(Locations, &LocationData::LocationID, locationID);
    if (location)
        location->VariantIndex = variant;
    return location != nullptr;
}

void EpisodeData::UpdateResearch(float deltaT)
{
    if (ResearchData.State != ResearchState::InProgress || ResearchData.SecondsRemaining <= 0)
        return;
    // Clamped at exactly zero, which the next test relies on: 30 seconds left and an absence of
    // 500 give 0 and end the research.
    ResearchData.SecondsRemaining = std::max(0.0f, ResearchData.SecondsRemaining - deltaT);
    if (ResearchData.SecondsRemaining == 0)
        ResearchData.State = ResearchState::BeforeCompleted;
    ResearchData.OnUpdatedEvent.Raise();
}

void EpisodeData::GiveResearch(std::string_view researchID)
{
    // BeforeCompleted is refused too; the state has to return to None before new research can
    // start.
    if (ResearchData.State != ResearchState::None)
    {
        Log::Error("Research not finished <{0}>", ResearchData.ID);
        return;
    }
    // Looked up before anything is written, so an unknown id leaves the research untouched. The
    // episode's EpisodeScriptConfig must be loaded.
    const ResearchConfig* config = EpisodeScriptConfig::Instance->GetResearch(researchID);
    if (!config)
        return;
    ResearchData.ID = researchID;
    ResearchData.State = ResearchState::InProgress;
    ResearchData.SecondsRemaining = config->Seconds;
    ResearchData.OnUpdatedEvent.Raise();
    Profile::AchievementsData().Give(AchievementType::Helpers, 1);
    Profile::Save(true);
}
}
