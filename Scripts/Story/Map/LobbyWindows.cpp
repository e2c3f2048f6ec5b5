/*
 * Answers whether one of a fixed list of windows is showing, by asking each type's shared
 * `Instance` in turn.
 */
#include "Scripts/Story/Map/LobbyWindows.h"

#include "Scripts/Features/Achievements/AchievementsDialog.h"
#include "Scripts/Features/CityQuests/CityQuestDialog.h"
#include "Scripts/Features/CityQuests/InventoryDialog.h"
#include "Scripts/Services/Leaderboard/LeaderboardDialog.h"
#include "Scripts/Services/Social/InviteFriendsDialog.h"
#include "Scripts/Shop/DailyChallenge/DailyChallengeDialog.h"
#include "Scripts/Shop/DailyGift/DailyGiftDialog.h"
#include "Scripts/Shop/DailyGift/DailyGiftMissDialog.h"
#include "Scripts/Shop/Energy/LowEnergyDialog.h"
#include "Scripts/Shop/Events/EventTaskDialog.h"
#include "Scripts/Shop/Miner/MinerOfferDialog.h"
#include "Scripts/Shop/PigBank/PigBankDialog.h"
#include "Scripts/Shop/Sale/SaleDialog.h"
#include "Scripts/Shop/Vip/VipDetectiveCaseDialog.h"
#include "Scripts/Shop/Vip/VipSubscriptionDialog.h"
#include "Scripts/Story/Research/ResearchDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Options/OptionsDialog.h"

namespace Lanternfold::LobbyWindows
{
namespace
{
// A window type needs a static `Instance` and an IsVisible method. One whose `Instance` is null
// counts as hidden, and the null test must stay first, since `&&` then skips the call. The fold
// over `||` stops at the first visible window, and an empty list would give false.
template <class... Windows>
bool IsAnyVisible()
{
    return ((Windows::Instance && Windows::Instance->IsVisible()) || ...);
}
}

bool IsLargeWindowOpen()
{
    // A window left out of this list does not count.
    return IsAnyVisible<ResearchDialog, LowEnergyDialog, MessageBoxDialog, AchievementsDialog, InventoryDialog,
                        OptionsDialog, CityQuestDialog, DailyChallengeDialog, SaleDialog, VipDetectiveCaseDialog,
                        EventTaskDialog, InviteFriendsDialog, VipSubscriptionDialog, PigBankDialog, MinerOfferDialog,
                        DailyGiftDialog, DailyGiftMissDialog, LeaderboardDialog>();
}
}
