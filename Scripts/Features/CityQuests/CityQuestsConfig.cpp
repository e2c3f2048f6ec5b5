/*
 * Maps an item's position in a quest to its inventory id, and picks a random config among those of
 * one quest type.
 */
#include "Scripts/Features/CityQuests/CityQuestsConfig.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/App/Containers/Lookup.h"

namespace Lanternfold
{
int CityQuestConfig::GetItemID(int position) const
{
    // Position must be 0 to 3, or the id would belong to another type. The last id is 5 * 4 + 3 =
    // 23.
    return static_cast<int>(ID) * CityQuestsConfig::ItemsPerQuest + position;
}

int CityQuestsConfig::GetRandomConfigIndex(CityQuestType questType) const
{
    std::vector<int> variants;
    for (int index = 0; index < CountOf(Configs); ++index)
        if (Configs[index].ID == questType)
            variants.push_back(index);
    if (variants.empty())
    {
        Log::Error("No config for quest type: {0}", EnumName(questType));
        return -1;
    }
    return variants[Random::Range(0, CountOf(variants))];
}
}
