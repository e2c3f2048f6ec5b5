/*
 * Shows the running sale's unbought pages and sells them one at a time. Show first sends an open
 * research window away and calls Open once that has hidden; Open fills the pages and begins to
 * follow the sale's updates. OnBuy hands a page to PurchaseFlow, which answers through Give on
 * success and OnUpdateHandler on failure. When the window has finished closing,
 * BackwardEndedHandler brings the research window back.
 */
#include "Scripts/Shop/Sale/SaleDialog.h"

#include "Engine/UI/ScrollView.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Sale/UISalePage.h"
#include "Scripts/Story/Research/ResearchDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void SaleDialog::OnCreated()
{
    OfferDialog::OnCreated();
    ScrollRect->PageChangedEvent.Add(this, &SaleDialog::MarkPage);
}

void SaleDialog::OnDisabled()
{
    if (Profile::Exists())
        Profile::SaleData().UpdatedEvent.RemoveAllOf(this);
}

void SaleDialog::Show()
{
    const Ref<ResearchDialog> research = ResearchDialog::Instance;
    _ShowResearch = research && research->IsVisible();
    if (!_ShowResearch)
        return Open();

    // Unseen, but it counts as a window on top from now on.
    Dialog::Show();
    Anim->JumpToStart();
    // Added before the research window is told to close, so its hiding cannot be missed. The
    // handler removes itself first, or each later hiding would open the sale again.
    research->HidedEvent.Add(this, [this, research] {
        research->HidedEvent.RemoveAllOf(this);
        Open();
    });
    research->Close();
}

void SaleDialog::Open()
{
    const int count = FillPages();
    // With nothing to sell, the closing step is run directly, which still brings back a research
    // window that was sent away.
    if (count == 0)
        return BackwardEndedHandler();

    OfferDialog::Show();
    PagePanel->SetActive(count > 1);
    for (int page = 0; page < PagePanel->ChildCount(); ++page)
        PagePanel->Child(page)->SetActive(page < count);
    // Scrolling is on while the first page is set, and stays on afterwards only if there are two
    // pages or more.
    ScrollRect->Horizontal = true;
    ScrollRect->PageCount = count;
    ScrollRect->GoToPage(0, false);
    ScrollRect->Horizontal = count > 1;
    MarkPage(0);

    // The subscription lasts until the window is disabled, so opening again without that would add
    // a second handler.
    Profile::SaleData().UpdatedEvent.RemoveAllOf(this);
    Profile::SaleData().UpdatedEvent.Add(this, &SaleDialog::OnUpdateHandler);
    OnUpdateHandler();
}

int SaleDialog::FillPages()
{
    const SaleData& sale = Profile::SaleData();
    std::size_t filled = 0;
    // Pages are packed from the front: with A, B and C on offer and B bought, A goes to slot 0 and
    // C to slot 1. Pages beyond the available slots are left out.
    if (const SaleOfferConfig* offer = sale.GetGonfig())
        for (const std::string& id : offer->SaleConfigIDs)
            if (const SaleConfig* page = DataBase::MetagameConfig().GetSaleConfig(id);
                page && filled < Pages.size() && !sale.IsMadePurchase(offer->ID, id))
                Pages[filled++]->Setup(*page);
    for (std::size_t index = 0; index < Pages.size(); ++index)
        Pages[index]->Owner()->SetActive(index < filled);
    return int(filled);
}

void SaleDialog::MarkPage(int page)
{
    for (const Node& mark : PagePanel->Children())
        mark->Alpha = mark->SiblingIndex() == page ? 1 : 0.3f;
}

void SaleDialog::OnUpdateHandler()
{
    const SaleData& sale = Profile::SaleData();
    Remaining->SetText(Localization::Get(StringName::Remaining, Utils::TimeToStringClever(sale.Timer)));
    // If the time runs out during a purchase, the window stays. A failure calls this method again
    // and closes it then, while a success closes it through Give.
    if (!sale.HasSale() && !_Purchase.IsInFlight())
        Close();
}

void SaleDialog::OnBuy(std::size_t page)
{
    Sound::Play(SoundName::Click);
    _InAppID = Pages.at(page)->InAppID;
    _Purchase.Buy(_InAppID, {this, &SaleDialog::Give}, {this, &SaleDialog::OnUpdateHandler});
}

void SaleDialog::Give()
{
    Sound::Play(SoundName::DiamondBuy);
    SaleData& sale = Profile::SaleData();
    sale.GivePage(*DataBase::MetagameConfig().GetSaleConfig(_InAppID));
    // With pages still unbought the sale runs on, although the window closes after each purchase.
    if (const SaleOfferConfig* offer = sale.GetGonfig(); offer && sale.IsMadeAllPurchases(*offer))
        sale.End();
    Close();
}

void SaleDialog::BackwardEndedHandler()
{
    OfferDialog::BackwardEndedHandler();
    // The flag is cleared as it is read, so the research window returns once for each time it was
    // sent away.
    if (std::exchange(_ShowResearch, false))
        ResearchDialog::Instance->Show();
}
}
