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

std::string BackupKeyOf(int number)
{
    return number == 1 ? std::string(Profile::BackupKey) : Format("{0}.{1}", Profile::BackupKey, number);
}

// The next save will overwrite the stored text. Whatever was wrong with it, somebody may yet want it back, also after a
// second damage: the last few such texts are kept, the newest under BackupKey and older ones numbered from 2.
void KeepStoredText()
{
    SettingsStore& store = SettingsStore::Current();
    const std::string text = store.Get(Profile::Key);
    if (text.empty() || text == store.Get(Profile::BackupKey))
        return;
    for (int number = Profile::BackupCount; number > 1; --number)
        if (store.Has(BackupKeyOf(number - 1)))
            store.Set(BackupKeyOf(number), store.Get(BackupKeyOf(number - 1)));
    store.Set(Profile::BackupKey, text);
    store.Flush();
}

// A field that cannot be read keeps the value it is born with; the rest of the save is still good. `clean` turns false
// when the save needed repairs or is of a format that this game does not know.
ProfileData ReadSave(const std::string& text, bool& clean)
{
    const Document document = ParseXml(text);
    if (document.Name != "ProfileData")
        throw SerializationError(Format("expected <ProfileData>, found <{0}>", document.Name));

    ProfileData data;
    const std::vector<std::string> faults = SalvageDocument(document, data);
    for (const std::string& fault : faults)
        Log::Warning("Profile repaired: {0}", fault);
    clean = faults.empty();
    if (data.VersionInt == 0)
        throw SerializationError("the save names no format version");
    if (data.VersionInt < 0 || data.VersionInt > Profile::CurrentVersion)
    {
        Log::Warning("The save is of format version {0}, which this game does not know: it is read as version {1}, "
                     "and what this game does not know of it is kept only in the copy set aside",
                     data.VersionInt, Profile::CurrentVersion);
        clean = false;
    }

    // The other sub-records are either newer than some saves or, when absent, show up as short lists.
    for (const char* part : {"JournalData", "CollectionsData", "SaleData", "JackData", "DailyChallengeData"})
        if (!document.Find(part))
            Log::Warning("Profile repaired: {0}: was missing", part);
    return data;
}

struct StoredSave
{
    std::optional<ProfileData> Data;
    // The text that loaded with nothing to repair or set aside.
    std::optional<std::string> WellLoaded;
};

// The save, or when that cannot be used the last one that loaded well; nothing when neither can.
StoredSave ReadStoredSave()
{
    SettingsStore& store = SettingsStore::Current();
    const std::string text = store.Get(Profile::Key);
    if (text.empty() && !store.Has(Profile::LastGoodKey))
    {
        Log::Info("The save is missing or empty: starting a new player");
        return {Profile::Create()};
    }
    if (!text.empty())
        try
        {
            bool clean = true;
            ProfileData data = ReadSave(text, clean);
            if (!clean)
                KeepStoredText();
            return {std::move(data), clean ? std::optional(text) : std::nullopt};
        }
        catch (const SerializationError& failure)
        {
            Log::Error("FIX Profile\n{0}", failure.what());
            KeepStoredText();
        }
    if (!store.Has(Profile::LastGoodKey))
        return {};

    try
    {
        bool clean = true;
        ProfileData data = ReadSave(store.Get(Profile::LastGoodKey), clean);
        Log::Error("The save is missing or cannot be used: the last save that loaded well is loaded in its place");
        return {std::move(data)};
    }
    catch (const SerializationError& failure)
    {
        Log::Error("The last save that loaded well cannot be read either: {0}", failure.what());
        return {};
    }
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
    StoredSave saved = ReadStoredSave();
    LiveRecord = saved.Data ? std::move(*saved.Data) : Create();
    if (ConvertAndInitializeProfile())
        KeepStoredText();
    else if (saved.WellLoaded)
        SettingsStore::Current().Set(LastGoodKey, std::move(*saved.WellLoaded));
}

void Profile::Release()
{
    LiveRecord.reset();
    _SavePending = false;
    CurrentLocationConfig.reset();
}

std::optional<ProfileData> Profile::Load()
{
    return ReadStoredSave().Data;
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

// A new game by the player's own wish: a damaged save later must not bring back the old one.
void Profile::Reset()
{
    SettingsStore::Current().Remove(LastGoodKey);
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
