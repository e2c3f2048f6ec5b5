/*
 * Holds the storage for Profile's static events and state, which are shared by the whole program.
 */
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
// Defined here rather than inline: nearly every file includes the header, and each would compile them again.
Event<int, int> Profile::ExperienceChangedEvent;
Event<int, int> Profile::LevelChangedEvent;
Profile::BalanceEvent Profile::BadgesChangedEvent;
Profile::BalanceEvent Profile::CoinsChangedEvent;
Profile::BalanceEvent Profile::DiamondsChangedEvent;
Event<int, int, const std::string&> Profile::EnergyChangedEvent;
Event<const StringIntPair&> Profile::FoodChangedEvent;
Event<int, int> Profile::HintsChangedEvent;
Event<int, int> Profile::TicketsChangedEvent;
Event<bool> Profile::MusicChangedEvent;
Event<bool> Profile::SoundChangedEvent;
Event<int> Profile::EpisodeUnlockedEvent;
Event<int> Profile::AvatarChangedEvent;
Event<bool> Profile::SubscriptionEnergyEvent;
Event<> Profile::VipCaseUpdatedEvent;
Event<float> Profile::ReputationChangedEvent;
Event<int, int> Profile::InventoryItemCountChangedEvent;
Event<> Profile::CakeEndedEvent;
Event<> Profile::DailyGiftUpdatedEvent;
// Empty until a location is selected, so readers must check it first.
std::optional<LocationGameIntanceConfig> Profile::CurrentLocationConfig;
// Raised by SaveAtEndOfFrame and cleared by TakeSaveRequest, which HelperManager calls in its late
// frame. It is a flag and not a count, so repeated requests merge into one save.
bool Profile::_SavePending = false;
}
