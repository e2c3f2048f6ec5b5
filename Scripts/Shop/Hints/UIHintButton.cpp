/*
 * Shows one pack of hints and gives it by one of three routes. A video offer goes first, then
 * diamonds if the config names no product; otherwise the product's id is passed on through
 * BuyProductEvent. Show decides on the offer and keeps it in _Ad, so it must run before a tap and
 * again after the offers change. The video and diamond routes meet in GiveHints.
 */
#include "Scripts/Shop/Hints/UIHintButton.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Ads/AdsManager.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
// Names the play for analytics: episode "3" and location "7" give "3_7", and no location gives an
// empty name.
std::string NameOfPlay()
{
    if (GameOptions::DailyChallenge())
        return CustomAnalytics::DailyChallenge;
    const LocationData* location = Profile::Location();
    return location ? location->EpisodeID + "_" + location->LocationID : "";
}
}

const HintConfig& UIHintButton::Config() const
{
    // Throws if Index lies beyond the configured packs.
    return DataBase::MetagameConfig().HintConfigs.at(Index);
}

void UIHintButton::Show()
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    // All four must hold: the button has a video mark, ads are allowed, the config enables the
    // offer and this play has offers left.
    _Ad = Ad && Globals::AllowAds && config.HintsForAdEnabled && GameOptions::HintsForAdOffers > 0;
    if (Ad)
        Ad->SetActive(_Ad);
    CostPanel->SetActive(!_Ad);
    Count->SetText(Localization::Get(StringName::HintCount, _Ad ? config.HintsForAd : Config().Count));

    // The price is set even under a video offer, where its panel is hidden. A product not found in
    // the config leaves the label as it was.
    if (Config().ProductID.empty())
        Cost->SetText(UIOptions::GemTag + ToText(Config().DiamondCost));
    else if (const ProductConfig* product = config.GetProductConfig(Config().ProductID))
        Cost->SetText(product->GetPrice());
}

void UIHintButton::OnClick()
{
    if (_Ad)
        return ShowVideo();
    if (Config().ProductID.empty())
        return BuyForDiamonds();
    Sound::Play(SoundName::Click);
    BuyProductEvent(Config().ProductID);
}

void UIHintButton::ShowVideo()
{
    Sound::Play(SoundName::Click);
    // No offer is used up here but only in VideoCallback, so a missing video costs the player
    // none.
    if (AdsManager::Instance->IsRewardedVideoReady())
        AdsManager::Instance->ShowRewardedVideo(AdsConfig::AdsPlacement::get_hint,
                                                {this, &UIHintButton::VideoCallback});
    else
        MessageBoxDialog::Instance->ShowNoVideo();
}

void UIHintButton::VideoCallback()
{
    const int hints = DataBase::MetagameConfig().HintsForAd;
    // Two offers become one, and the count does not drop below zero.
    GameOptions::HintsForAdOffers = std::max(GameOptions::HintsForAdOffers - 1, 0);
    CustomAnalytics::Log(CustomAnalytics::VideoReward, CustomAnalytics::Hint, ToText(hints));
    GiveHints(hints);
}

void UIHintButton::BuyForDiamonds()
{
    Sound::Play(SoundName::DiamondBuy);
    const HintConfig& pack = Config();
    // Having exactly the cost is enough. With too few diamonds the shop opens and nothing is taken
    // or given.
    if (Profile::Diamonds() < pack.DiamondCost)
    {
        CustomAnalytics::Log(CustomAnalytics::GemsShopOpened, CustomAnalytics::Reason, CustomAnalytics::NotEnough);
        CustomAnalytics::Log(CustomAnalytics::NotEnoughGemsView, CustomAnalytics::Hint, NameOfPlay());
        return TopDialog::Instance->ShowPanel(TopDialog::PanelType::Shop, true);
    }
    Profile::ChangeDiamonds(-pack.DiamondCost, EnumName(GameOptions::PlayLocationType), ToText(pack.Count));
    GiveHints(pack.Count);
}

void UIHintButton::GiveHints(int count)
{
    // Added to the hints already there, while AddResource comes once whatever the size of the
    // pack.
    Profile::SetHints(Profile::Hints() + count);
    Profile::GiveGameResource(AddResource, 1, CustomAnalytics::Hint);
    TopDialog::Instance->Hide();
}
}
