/*
 * Draws one food's button and carries out its tap. Show writes the texts fixed by the config, then
 * Setup redraws what depends on the stock and on whether a video is ready; Setup runs again after
 * a tap, on FoodChangedEvent and, for an empty video button, once a second. OnClick eats if there
 * is stock, else shows a video or spends diamonds, and both of those add to the stock instead of
 * feeding the player at once.
 */
#include "Scripts/Shop/Energy/UIFoodButton.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Ads/AdsManager.h"
#include "Scripts/Shop/Energy/EnergyPanel.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void UIFoodButton::OnCreated()
{
    // Where ads are not allowed, a video button becomes a diamond one.
    Video = Video && Globals::AllowAds;
}

void UIFoodButton::OnEnabled()
{
    Profile::FoodChangedEvent.Add(this, [this](const StringIntPair&) { Setup(); });
}

void UIFoodButton::OnDisabled()
{
    Profile::FoodChangedEvent.RemoveAllOf(this);
}

void UIFoodButton::OnFrame()
{
    // Only an empty video button depends on a video being ready, which is polled here.
    if (!Video || FoodCount() > 0)
        return;
    _Timer += Time::Delta();
    if (_Timer < 1)
        return;
    // Carries the remainder over: at 1.02 the next wait starts from 0.02.
    _Timer -= 1;
    Setup();
}

int UIFoodButton::FoodCount() const
{
    // A food missing from the profile counts as none.
    const StringIntPair* stock = Profile::FoodGet(FoodID);
    return stock ? stock->Value : 0;
}

void UIFoodButton::Show()
{
    const FoodConfig* food = DataBase::MetagameConfig().GetFoodConfig(FoodID);
    Owner()->SetActive(food != nullptr);
    if (!food)
        return;
    EnergyReward->SetText(Globals::StringPlus + ToText(food->Energy));
    CostValue->SetText(UIOptions::GemTag + ToText(food->DiamondCost));
    Setup();
}

void UIFoodButton::Setup()
{
    const bool owned = FoodCount() > 0;
    Count->SetText(ToText(FoodCount()));
    UsePanel->SetActive(owned);
    AdPicture->SetActive(!owned && Video);
    CostPanel->SetActive(!owned && !Video);

    // True when there is nothing to eat and no video to play. The lines below also restore the
    // normal look once that ends.
    const bool waiting = !owned && Video && !AdsManager::Instance->IsRewardedVideoReady();
    UseButton->SetInteractable(!waiting);
    Picture->Greyed = AdPicture->Get<Image>()->Greyed = waiting;
    Picture->Owner()->Alpha = waiting ? 0.2f : 1;
    EnergyReward->Owner()->Alpha = waiting ? 0.6f : 1;
    VideoTimer->SetText(waiting ? Localization::Get(StringName::VideoMessage) : "");
}

void UIFoodButton::OnClick()
{
    const FoodConfig& food = *DataBase::MetagameConfig().GetFoodConfig(FoodID);
    if (FoodCount() > 0)
        Eat(food);
    else if (Video)
        ShowVideo();
    else
        Buy(food);
    Setup();
}

void UIFoodButton::Eat(const FoodConfig& food)
{
    Sound::Play(SoundName::AnyBuy);
    Profile::ChangeEnergy(food.Energy, FoodID);
    // The entry exists, since OnClick comes here only with a count above 0. The count is lowered
    // in place, and the Setup at the end of OnClick shows it.
    --Profile::FoodGet(FoodID)->Value;
    Profile::AchievementsData().Give(AchievementType::UseFood, 1);
    EnergyPanel::Instance->SpawnAward(Owner()->WorldPosition())->SetEnergy(food.Energy);
}

void UIFoodButton::Buy(const FoodConfig& food)
{
    Sound::Play(SoundName::DiamondBuy);
    if (Profile::Diamonds() < food.DiamondCost)
    {
        CustomAnalytics::Log(CustomAnalytics::GemsShopOpened, CustomAnalytics::Reason, CustomAnalytics::NotEnough);
        CustomAnalytics::Log(CustomAnalytics::NotEnoughGemsView, CustomAnalytics::Food, FoodID);
        return TopDialog::Instance->ShowPanel(TopDialog::PanelType::Shop, true);
    }
    Profile::ChangeDiamonds(-food.DiamondCost, CustomAnalytics::Food, FoodID);
    Profile::FoodAdd(FoodID, 1);
}

void UIFoodButton::ShowVideo()
{
    Sound::Play(SoundName::Click);
    // The video may have gone since the last poll, so readiness is asked again.
    if (AdsManager::Instance->IsRewardedVideoReady())
        AdsManager::Instance->ShowRewardedVideo(AdsConfig::AdsPlacement::get_food,
                                                {this, &UIFoodButton::VideoCallback});
    else
        MessageBoxDialog::Instance->ShowNoVideo();
}

void UIFoodButton::VideoCallback()
{
    CustomAnalytics::Log(CustomAnalytics::VideoReward, CustomAnalytics::Coffee, "1");
    Profile::FoodAdd(FoodID, 1);
}
}
