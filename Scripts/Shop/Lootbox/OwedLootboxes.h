// The lootboxes that the player has paid for and not yet emptied. The list reaches the disk with the profile's next
// save, so a game that dies before a box is empty hands over a whole one at its next start.
#pragma once

#include <string>

namespace Lanternfold::OwedLootboxes
{
void Add(const std::string& id);
// The player has emptied a box of this kind. Nothing happens if none was owed.
void Settle(const std::string& id);
// Gives the contents of one such box without showing it, and saves.
void GrantUnseen(const std::string& id);
void GrantAllUnseen();
}
