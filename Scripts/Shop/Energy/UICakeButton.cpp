/*
 * Switches one button between eating a cake and buying one. Show redraws both faces from config
 * and profile, and IsBuyMode decides both the visible face and what OnClick does, so Show must run
 * whenever a cake is gained, eaten or runs out.
 */
#include "Scripts/Shop/Energy/UICakeButton.h"

#include "Engine/Core/Strings.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
constexpr std::string_view NoBreakSpace = "\u00A0";
}

void UICakeButton::OnCreated()
{
    // Otherwise a price could be showing on a button that eats.
    Profile::CakeEndedEvent.Add(this, &UICakeButton::Show);
}

void UICakeButton::Show()
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    if (const ProductConfig* product = config.GetProductConfig(ProductID))
        Cost->SetText(product->GetPrice());
    // The time keeps its number and unit on one line.
    const std::string time = ReplaceAll(Utils::TimeToMinSec(config.CakeTime), " ", NoBreakSpace);
    Description->SetText(Localization::Get(StringName::UnlimitedEnergy, "<size=+8>" + time + "</size>"));
    Count->SetText(ToText(Profile::Data().CakesCount));
    CostPanel->SetActive(IsBuyMode());
    UsePanel->SetActive(!IsBuyMode());
}

bool UICakeButton::IsBuyMode() const
{
    // A running cake blocks eating another, even with some in stock.
    return Profile::IsUsingCake() || Profile::Data().CakesCount <= 0;
}

void UICakeButton::OnClick()
{
    if (IsBuyMode())
        return BuyEvent(ProductID);
    ProfileData& data = Profile::Data();
    --data.CakesCount;
    data.CakeTimer = DataBase::MetagameConfig().CakeTime;
    // Tops up to the maximum and never takes energy away: 12 of 30 gains 18, while 35 of 30 gains
    // 0.
    Profile::ChangeEnergy(std::max(0, data.EnergyMax() - data.Energy), CustomAnalytics::Subscription);
    Show();
}
}
