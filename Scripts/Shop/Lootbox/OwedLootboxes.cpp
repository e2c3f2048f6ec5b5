/*
 * Keeps the owed boxes as one comma-separated setting, which Add and Settle read whole, edit and
 * write back. An id stands there once for each box owed, and must not contain a comma.
 */
#include "Scripts/Shop/Lootbox/OwedLootboxes.h"

#include "Engine/Core/Strings.h"
#include "Platform/SettingsStore.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Lootbox/OpenLootbox.h"

namespace Lanternfold::OwedLootboxes
{
namespace
{
constexpr const char* Key = "OwedLootboxes";

std::vector<std::string> Read()
{
    std::vector<std::string> ids = Split(SettingsStore::Current().Get(Key), ',');
    // An empty setting must read as no boxes, not as one without a name.
    std::erase(ids, "");
    return ids;
}

void Write(const std::vector<std::string>& ids)
{
    SettingsStore::Current().Set(Key, Join(ids, ","));
}
}

void Add(const std::string& id)
{
    std::vector<std::string> ids = Read();
    ids.push_back(id);
    Write(ids);
}

void Settle(const std::string& id)
{
    std::vector<std::string> ids = Read();
    // Only the first match goes, so a second box of that kind stays owed.
    if (const auto owed = std::ranges::find(ids, id); owed != ids.end())
    {
        ids.erase(owed);
        Write(ids);
    }
}

void GrantUnseen(const std::string& id)
{
    if (const LootboxConfig* config = DataBase::MetagameConfig().GetLootboxConfig(id))
        OpenLootbox(*config).TakeAll();
    // Settled even without a config, or the id would stay owed for good.
    Settle(id);
    Profile::Save(false);
}

void GrantAllUnseen()
{
    // Read returns a copy, so GrantUnseen can rewrite the setting during the loop.
    for (const std::string& id : Read())
        GrantUnseen(id);
}
}
