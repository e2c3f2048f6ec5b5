/*
 * Fills the subscription offer from the config, sells the product and hands a new member on to the
 * detective case. A purchase does not open the case directly: GiveSubscription sets _GiveCase and
 * closes the window, and BackwardEndedHandler acts on the flag once the closing animation is over.
 * Closing without a purchase takes the same path with the flag unset.
 */
#include "Scripts/Shop/Vip/VipSubscriptionDialog.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/Player/UIPlayerBar.h"
#include "Scripts/Shop/Vip/VipDetectiveCaseDialog.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
// Throws if the config lists fewer than two subscriptions, since the index is 1.
const SubscriptionConfig& Product()
{
    return DataBase::MetagameConfig().SubscriptionConfigs.at(VipSubscriptionDialog::SubscriptionProductIndex);
}

std::string GetSubscriptionPrice()
{
    // The localized price wins; while it is empty, a dollar sign and the configured digits stand
    // in.
    return Product().LocalizedPrice.empty() ? "$" + Product().GetPriceDigits() : Product().LocalizedPrice;
}
}

void VipSubscriptionDialog::Show()
{
    OfferDialog::Show();
    Profile::Data().LastShowVipSubscrptionTime = Globals::GetGlobalTime();
    CustomAnalytics::Log(CustomAnalytics::ShowVipSubscriptionOffer);
    Localize();
    SetupPrizes();
    PlayerBar->Setup();
}

void VipSubscriptionDialog::Localize()
{
    VipSubscriptionEnergy->SetText(
        Localization::Get(StringName::VipSubscriptionEnergy, int(DataBase::MetagameConfig().VipConfig.EnergySave)));
    VipSubscriptionDetectiveCase->SetText(
        Localization::Get(StringName::VipSubscriptionDetectiveCase, ColorStartTag, UIOptions::ColorEndTag));
    VipSubscriptionTrialDescription->SetText(
        Localization::Get(StringName::VipSubscriptionTrialDescription, Product().FreeDays, GetSubscriptionPrice()));
}

void VipSubscriptionDialog::SetupPrizes()
{
    // Every caption is hidden first, so that only resources in the current prize list show.
    for (const auto& [name, caption] : GameResourceCaption)
        caption->Owner()->SetActive(false);
    for (const GameResourceConfig& prize : DataBase::MetagameConfig().VipConfig.GameResourceConfigs)
    {
        // Each prize needs a caption in the map, or at() throws.
        const Ref<CaptionComponent> caption = GameResourceCaption.at(prize.Name);
        caption->Owner()->SetActive(true);
        // A count of 1 leaves the caption's text as it was; a count of 3 writes "3" followed by
        // the suffix.
        if (prize.Count != 1)
            caption->Setup(ToText(prize.Count) + Globals::XSuffix, UIOptions::GetColor(prize.Name),
                           UIOptions::GetColorShadow(prize.Name));
    }
}

void VipSubscriptionDialog::OnInfo()
{
    Sound::Play(SoundName::Click);
    const std::string text =
        Localization::Get(StringName::VipSubscriptionInfoDescription, GetSubscriptionPrice(),
                          DataBase::MetagameConfig().VipConfig.EnergySave,
                          Format(UIOptions::ColorStartLinkTag, Localization::Get(StringName::PrivacyPolicyLink)),
                          UIOptions::ColorEndLinkTag);
    MessageBoxDialog::Instance->Show(Localization::Get(StringName::VipSubscriptionInfoTitle), "", text, {},
                                     {.Cancel = true, .Border = false, .FontSize = 24, .FixedWidth = true});
}

void VipSubscriptionDialog::OnSubscription()
{
    Sound::Play(SoundName::Click);
    _Purchase.Buy(Product().ID, {this, &VipSubscriptionDialog::GiveSubscription});
}

void VipSubscriptionDialog::GiveSubscription()
{
    Profile::SetSubscriptionVip(true);
    // Must be set before the closing animation ends, when it is read.
    _GiveCase = true;
    Close();
}

void VipSubscriptionDialog::BackwardEndedHandler()
{
    OfferDialog::BackwardEndedHandler();
    // Read and cleared in one step, so that opening and closing the window again does not give a
    // second case.
    const bool giveCase = std::exchange(_GiveCase, false);
    // Listeners hear the outcome either way, and before the case is shown.
    TutorialCloseEvent.Raise(giveCase);
    if (!giveCase)
        return;
    VipDetectiveCaseDialog::Instance->Show();
    EpisodeMapDialog::Instance->UpdateLocationCost();
}
}
