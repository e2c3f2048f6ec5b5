// The pictures of the city quests, which the map, the quest's window, the pawnshop and a play's end all show.
#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Features/CityQuests/CityQuestsConfig.h"

namespace Lanternfold::QuestArt
{
inline Sprite Sign(CityQuestType type)
{
    return "Art/Quests/" + EnumName(type);
}

inline Sprite Criminal(CityQuestType type)
{
    return "Art/Quests/Criminals/" + EnumName(type);
}

inline Sprite Item(int itemID)
{
    return "Art/Quests/Items/" + std::to_string(itemID);
}
}
