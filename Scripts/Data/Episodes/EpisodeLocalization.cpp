/*
 * Serves an episode's texts by key, with a table for each kind of text. The getters share TextOf
 * and read through Instance, so an EpisodeLocalization must exist before any of them is called. A
 * missing key is logged and answered with Globals::NotFound, so callers need no null check.
 */
#include "Scripts/Data/Episodes/EpisodeLocalization.h"

#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"

namespace Lanternfold
{
namespace
{
// The pattern names the getter that was asked, and its {0} takes the key, so the log shows which
// table lacks the text.
std::string TextOf(const TextTable& table, std::string_view key, std::string_view errorPattern)
{
    const std::string* text = LoggedIfNull(table.Find(key), errorPattern, key);
    return text ? *text : Globals::NotFound;
}
}

void EpisodeLocalization::OnCreated()
{
    if (IsDuplicate())
        Log::Error("EpisodeLocalization <{0}> is not empty", EpisodeID);
    // Puts this object under DataBase's, so DataBase::Instance has to exist by now.
    Owner()->SetParent(DataBase::Instance->Owner());
}

std::string EpisodeLocalization::GetCharacter(std::string_view key)
{
    return TextOf(Instance->_Character, key, "GetCharacter::key not found <{0}>");
}

std::string EpisodeLocalization::GetCharacterPhoneName(std::string_view key)
{
    return TextOf(Instance->_CharacterPhoneName, key, "GetCharacterPhoneName::key not found <{0}>");
}

std::string EpisodeLocalization::GetClue(std::string_view key)
{
    return TextOf(Instance->_Clue, key, "GetClue::key not found <{0}>");
}

std::string EpisodeLocalization::GetFulscreeen(std::string_view key)
{
    return TextOf(Instance->_Fullscreen, key, "GetFulscreeen::key not found <{0}>");
}

std::string EpisodeLocalization::GetMessage(std::string_view key)
{
    return TextOf(Instance->_Message, key, "GetMessage::key not found {0}");
}

std::string EpisodeLocalization::GetMinigame(std::string_view key)
{
    return TextOf(Instance->_Minigame, key, "GetMinigame::key not found {0}");
}

std::string EpisodeLocalization::GetPopup(std::string_view key)
{
    return TextOf(Instance->_Popup, key, "GetPopup::key not found {0}");
}

std::string EpisodeLocalization::GetResearch(std::string_view key)
{
    return TextOf(Instance->_Research, key, "GetResearch::key not found {0}");
}

std::string EpisodeLocalization::GetTask(std::string_view key)
{
    return TextOf(Instance->_Task, key, "GetTask::key not found {0}");
}

// Searches the table directly, so a missing key is a plain false with no log entry, where
// GetFulscreeen would report an error.
bool EpisodeLocalization::HasFullscreen(std::string_view key)
{
    return Instance->_Fullscreen.Find(key) != nullptr;
}

bool EpisodeLocalization::HasCharacter(std::string_view key)
{
    return Instance->_Character.Find(key) != nullptr;
}
}
