/*
 * Fills one card from the profile's gift day and state and the config's gift for that day. Setup
 * picks one of three backs and swaps the picture and count for the tick once taken; SetupCount is
 * static and writes only to the caption passed in.
 */
#include "Scripts/Shop/DailyGift/UIDayGiftCard.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void UIDayGiftCard::Setup(int day)
{
    const ProfileData& data = Profile::Data();
    const bool taken = day < data.DailyGiftDay;
    // With DailyGiftDay at 2, days 0 and 1 are taken and 2 is today's; unless the state is
    // Available, day 2 shows as coming.
    const bool today = day == data.DailyGiftDay && data.DailyGiftState == DailyGiftState::Available;
    Day->SetText(Localization::Get(StringName::DayCaption, day + 1));
    DayBacks[Taken]->SetActive(taken);
    DayBacks[Today]->SetActive(today);
    DayBacks[Coming]->SetActive(!taken && !today);
    Checked->SetActive(taken);
    Count->Owner()->SetActive(!taken);
    Picture->Owner()->SetActive(!taken);

    const DailyGiftItemConfig& gift = *DataBase::MetagameConfig().DailyGiftConfig.GetDayGift(day);
    Picture->Picture = gift.T == GameResourceType::None ? Sprite() : GameResources.at(std::size_t(gift.T));
    SetupCount(*Count, gift);
}

void UIDayGiftCard::SetupCount(CaptionComponent& count, const DailyGiftItemConfig& gift)
{
    count.Setup(gift.T == GameResourceType::Reputation ? Format("+{0}%", gift.N) : Format("{0}x", gift.N),
                UIOptions::GetColor(gift.T), UIOptions::GetColorShadow(gift.T));
}
}
