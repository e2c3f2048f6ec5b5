// What the lobby puts in front of the player by itself: at most one offer for each opening of the map.
#include "Engine/Core/Numbers.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/HelperManager.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Store/BillingManager.h"
#include "Scripts/Shop/DailyGift/DailyGiftMissDialog.h"
#include "Scripts/Shop/Miner/MinerOfferDialog.h"
#include "Scripts/Shop/PigBank/PigBankDialog.h"
#include "Scripts/Shop/Sale/SaleDialog.h"
#include "Scripts/Shop/Vip/VipSubscriptionDialog.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"

namespace Lanternfold
{
namespace
{
constexpr int VipOfferTutorial = 31;

// Passes the condition back, so that the caller knows whether a window was opened and the round
// can stop there.
template <class Window>
bool ShowIf(bool due)
{
    if (due)
        Window::Instance->Show();
    return due;
}
}

void EpisodeMapDialog::TryShowPigBankDialog()
{
    // This offer stands outside the round below and depends on its own state and the player's
    // level.
    ShowIf<PigBankDialog>(Profile::Data().PigBankData.State == PigBankState::NotShown && !HasOnTopWindows() &&
                          Profile::Level() >= DataBase::MetagameConfig().PigBankConfig.PlayerLevelOffer);
}

void EpisodeMapDialog::TryShowPopups(bool always)
{
    if (HasOnTopWindows())
        return;
    _Always = always;
    const DailyGiftConfig& gift = DataBase::MetagameConfig().DailyGiftConfig;
    // Only whole days count: with 100 seconds to a day, a timer of 250 gives two missed days and
    // one of 99 gives none.
    const int missDays = FloorToInt(Profile::Data().DailyGiftTimer / float(gift.SecondsPerDay));
    const DailyGiftMissConfig* missed =
        missDays > 0 ? gift.GetMissConfig(Profile::Data().DailyGiftDay, missDays) : nullptr;
    if (!missed)
        return TryShowPopups2();
    // The round waits until this window is closed. The handler clears itself, so closing the
    // window on another occasion does not start a round.
    DailyGiftMissDialog::Instance->HidedEvent.Set(this, &EpisodeMapDialog::DailyGiftMissDialog_HidedHander);
    DailyGiftMissDialog::Instance->Show(missed);
}

void EpisodeMapDialog::DailyGiftMissDialog_HidedHander()
{
    DailyGiftMissDialog::Instance->HidedEvent.Clear();
    TryShowPopups2();
}

// The offers take turns: the rest of this round is tried, then one whole round more.
void EpisodeMapDialog::TryShowPopups2()
{
    static constexpr std::array Offers{&EpisodeMapDialog::TryShowMinerOfferDialog, &EpisodeMapDialog::TryShowSaleDialog,
                                       &EpisodeMapDialog::TryShowVipSubscriptionDialog};
    constexpr int Count = Offers.size();
    // The flag is used up even when no offer follows. Later openings in the same session then stop
    // below unless the caller passed true.
    const bool newSession = std::exchange(HelperManager::Instance->NewSaleSession, false);
    int& next = Profile::Data().LobbyPopupIndex;
    if ((!_Always && !newSession) || next < 0 || next >= Count)
        return;
    // From a stored 1 the turns are 1 to 5, that is offers 1, 2, 0, 1, 2, until one is shown. The
    // index moves on before each try, so the next round begins after the offer that was shown.
    for (int turn = next; turn < 2 * Count; ++turn)
    {
        next = (turn + 1) % Count;
        if ((this->*Offers[turn % Count])())
            return;
    }
}

bool EpisodeMapDialog::TryShowMinerOfferDialog()
{
    const MinerState state = Profile::Data().MinerData.State;
    return ShowIf<MinerOfferDialog>((state == MinerState::Sale || state == MinerState::Usual) && !HasOnTopWindows());
}

bool EpisodeMapDialog::TryShowSaleDialog()
{
    // A listener waiting for a completed purchase holds the sale back, and the turn passes to the
    // next offer.
    return ShowIf<SaleDialog>(Profile::SaleData().HasSale() &&
                              !BillingManager::UI_PurchaseCompletedEvent.HasListeners());
}

bool EpisodeMapDialog::TryShowVipSubscriptionDialog()
{
    return ShowIf<VipSubscriptionDialog>(!Profile::IsVip() && Profile::Data().Tutorial >= VipOfferTutorial);
}

void EpisodeMapDialog::AppResumedHandler()
{
    // Coming back to the app counts as a reason of its own, so true skips the session flag.
    if (IsVisible())
        TryShowPopups(true);
}
}
