/*
 * Picks the text table for a story text by its type.
 */
#include "Scripts/Story/LocalizationType.h"

#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
std::string GetStoryText(LocalizationType type, std::string_view id, std::string (*episodeTable)(std::string_view))
{
    switch (type)
    {
    case LocalizationType::Metagame:
        return Localization::GetMetagame(id);
    case LocalizationType::Tutorial:
        return Localization::GetTutorial(id);
    case LocalizationType::Event:
        return Localization::GetEvent(id);
    default:
        // Episode texts end up here; episodeTable is called in this case only, with the caller's
        // kind of text.
        return episodeTable(id);
    }
}
}
