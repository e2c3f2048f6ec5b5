#include "Scripts/Data/Profile/Profile.h"

#include "Engine/Core/RunReset.h"
#include "Platform/SettingsStore.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/XML.h"
#include "Scripts/Data/Profile/ProfileMigration.h"
#include "Scripts/Data/Profile/ProfileRepair.h"

namespace Lanternfold
{
namespace
{
std::optional<ProfileData> LiveRecord;

const RunReset ForgetProfile(Profile::Release);

// The next save will overwrite the stored text. Whatever was wrong with it, somebody may yet want it back.
void KeepStoredText()
{
    SettingsStore& store = SettingsStore::Current();
    store.Set(Profile::BackupKey, store.Get(Profile::Key));
    store.Flush();
}

// A field that cannot be read keeps the value it is born with; the rest of the save is still good.
ProfileData ReadSave(const std::string& text)
{
    const Document document = ParseXml(text);
    if (document.Name != "ProfileData")
        throw SerializationError(Format("expected <ProfileData>, found <{0}>", document.Name));

    ProfileData data;
    const std::vector<std::string> faults = SalvageDocument(document, data);
    for (const std::string& fault : faults)
        Log::Warning("Profile repaired: {0}", fault);
    if (!faults.empty() || data.VersionInt == 0)
        KeepStoredText();

    // The other sub-records are either newer than some saves or, when absent, show up as short lists.
    if (data.VersionInt != 0)
        for (const char* part : {"JournalData", "CollectionsData", "SaleData", "JackData", "DailyChallengeData"})
            if (!document.Find(part))
                Log::Warning("Profile repaired: {0}: was missing", part);
    return data;
}
}

bool Profile::Exists()
{
    return LiveRecord.has_value();
}

ProfileData& Profile::Data()
{
    if (!LiveRecord)
        throw EngineError("There is no profile yet");
    return *LiveRecord;
}

void Profile::Initialize()
{
    if (Exists())
        return;
    std::optional<ProfileData> saved = Load();
    LiveRecord = saved && saved->VersionInt != 0 ? std::move(*saved) : Create();
    if (ConvertAndInitializeProfile())
        KeepStoredText();
}

void Profile::Release()
{
    LiveRecord.reset();
    _SavePending = false;
    CurrentLocationConfig.reset();
}

std::optional<ProfileData> Profile::Load()
{
    const std::string text = SettingsStore::Current().Get(Key);
    if (text.empty())
    {
        Log::Info("The save is missing or empty: starting a new player");
        return Create();
    }
    try
    {
        return ReadSave(text);
    }
    catch (const SerializationError& failure)
    {
        Log::Error("FIX Profile\n{0}", failure.what());
        KeepStoredText();
        return std::nullopt;
    }
}

ProfileData Profile::Create()
{
    ProfileData data;
    data.Reset();
    return data;
}

void Profile::Replace(ProfileData data)
{
    LiveRecord = std::move(data);
    ConvertAndInitializeProfile();
}

bool Profile::ConvertAndInitializeProfile()
{
    MigrateProfile();
    const bool repaired = RepairProfile(Data());
    Data().Initialize();
    return repaired;
}

void Profile::Save(bool withTime)
{
    if (withTime)
    {
        Data().LastTime = Globals::GetGlobalTime();
        _SavePending = false;
    }
    SettingsStore& store = SettingsStore::Current();
    store.Set(Key, XML::SerializeToString(Data()));
    store.Flush();
}

void Profile::Reset()
{
    Replace(Create());
    Save(false);
}

void Profile::ResetEpisode()
{
    if (Data().ActiveEpisodeIndex == -1)
        return;
    Data().LastEvent = ScriptEventType::None;
    ActiveEpisode().Reset();
    Save(true);
}
}
