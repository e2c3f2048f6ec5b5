/*
 * Shows the current offer with its prices and takes the player through the purchase. Show records
 * in _ShownState the state whose price is on view, and Refresh, run on each UpdatedEvent, closes
 * the window once the miner has left that state. A purchase in flight holds the closing back; when
 * it succeeds, Give grants the offer.
 */
#include "Scripts/Shop/Miner/MinerOfferDialog.h"

#include "Scripts/App/Utils.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Miner/UIMinerButton.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void MinerOfferDialog::OnEnabled()
{
    Profile::Data().MinerData.UpdatedEvent.Add(this, [this](MinerState, MinerState, float, bool) { Refresh(); });
}

void MinerOfferDialog::OnDisabled()
{
    if (Profile::Exists())
        Profile::Data().MinerData.UpdatedEvent.RemoveAllOf(this);
}

void MinerOfferDialog::Show()
{
    // One title for each MinerIndex, in the order of the offers.
    static constexpr std::array Titles{StringName::MinerSmall, StringName::MinerAverage, StringName::MinerBig};
    const MinerData& miner = Profile::Data().MinerData;
    const MinerOfferConfig& offer = miner.GetOfferConfig();
    const ProductConfig* product = miner.GetProductConfig();
    const ProductConfig* usual = DataBase::MetagameConfig().GetProductConfig(offer.UsualProductID);
    // Leaves before the base class opens anything, so a miner with nothing to sell, or a product
    // without a config, shows no window.
    if (!product || !usual)
        return;

    OfferDialog::Show();
    _ShownState = miner.State;
    Title->SetText(Localization::Get(Titles.at(std::size_t(miner.MinerIndex))));
    Discount->SetText(product->Title);
    Discount->Owner()->Parent()->SetActive(!product->Title.empty());
    DescSafe->SetText(Localization::Get(StringName::MinerDuring, offer.DaysDuration));
    // The crossed-out price is that of the usual product, which tells the player something only
    // while the cheaper sale product is offered.
    DiscountPrice->Owner()->SetActive(miner.State == MinerState::Sale);
    DiscountPrice->SetText("<s>" + usual->GetPrice());
    FullPrice->SetText(product->GetPrice());
    // The total over the whole period: 10 days of 30 gems read as 300.
    GemCount->SetText(ToText(offer.DaysDuration * offer.GemsPerDay));
    CoinsCount->SetText(ToText(offer.OneTimeCoins));
    Refresh();
}

void MinerOfferDialog::Refresh()
{
    const MinerData& miner = Profile::Data().MinerData;
    FinishCaption->SetText(miner.State == MinerState::Sale
                               ? Localization::Get(StringName::Remaining, Utils::TimeToStringClever(miner.Timer))
                               : "");
    if (miner.State != _ShownState && !_Purchase.IsInFlight())
        Close();
}

void MinerOfferDialog::OnBuy()
{
    Sound::Play(SoundName::Click);
    // Refresh goes along as a callback because a sale that runs out during the purchase leaves the
    // window open, and its state has to be compared again.
    if (const ProductConfig* product = Profile::Data().MinerData.GetProductConfig())
        _Purchase.Buy(product->ID, {this, &MinerOfferDialog::Give}, {this, &MinerOfferDialog::Refresh});
}

void MinerOfferDialog::Give()
{
    MinerData& miner = Profile::Data().MinerData;
    miner.Buy();
    // Buy has just moved the miner to Work. Without this line the next Refresh would see a changed
    // state and close the window before the delayed close.
    _ShownState = miner.State;
    EpisodeMapDialog::Instance->MinerButton->Setup();
    // Buy leaves MinerIndex alone, so this is still the offer that was bought.
    SpawnAward(BuyButton)->SetCoin(miner.GetOfferConfig().OneTimeCoins);
    CloseAfter(1);
}
}
