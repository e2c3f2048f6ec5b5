/*
 * Shows the current week of gifts and hands out today's. OnGet grants the gift and moves the
 * calendar at once, then closes the window after a second. A lootbox won with the last gift waits
 * until the closing animation has ended.
 */
#include "Scripts/Shop/DailyGift/DailyGiftDialog.h"

#include "Engine/Core/Strings.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/DailyGift/UIDayGiftCard.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/Shop/Lootbox/OwedLootboxes.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/UIManager.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
namespace
{
constexpr const char* Source = "DailyGift";
}

void DailyGiftDialog::Show()
{
    DialogAnimated::Show();
    const int today = Profile::Data().DailyGiftDay;
    SetProgress(today);
    // Rounds down to the first day of the week: for day 7, 7 - 2 = 5, so the cards show days 5 to
    // 9.
    int day = today - today % DailyGiftConfig::DaysPerWeek;
    for (const auto& card : Days)
        card->Setup(day++);
}

void DailyGiftDialog::SetProgress(int days)
{
    ProgressCaption->SetText(Format("{0} / {1}", days, DailyGiftConfig::DayCount));
    Progress->FillAmount = float(days) / DailyGiftConfig::DayCount;
}

// The calendar moves with the grant, so that no moment is left in which the gift could be had twice.
void DailyGiftDialog::OnGet()
{
    Sound::Play(SoundName::Click);
    const int today = Profile::Data().DailyGiftDay;
    // Copied while today still names the gift; the day must lie within the calendar, as the
    // pointer is not checked.
    const DailyGiftItemConfig gift = *DataBase::MetagameConfig().DailyGiftConfig.GetDayGift(today);
    GameAPI::Instance->SpawnAward(GetButton->WorldPosition(), Owner()->Parent())->Setup(gift.T, gift.N);
    Profile::GiveGameResource(gift.T, gift.N, Source, "");
    _GiveLootbox = Profile::TakeDailyGift();
    // Recorded as owed before the animation, so the debt exists before its panel opens.
    if (_GiveLootbox)
        OwedLootboxes::Add(DailyGiftConfig::FinalLootboxID);
    SetProgress(today + 1);
    StartRoutine(CloseAfterAward());
}

Routine DailyGiftDialog::CloseAfterAward()
{
    UIManager::Block();
    co_await Seconds(1);
    UIManager::Unblock();
    Close();
}

void DailyGiftDialog::CloseDialog()
{
    Sound::Play(SoundName::Click);
    Close();
}

void DailyGiftDialog::BackwardEndedHandler()
{
    DialogAnimated::BackwardEndedHandler();
    // The exchange lowers the flag, so a later close does not open the panel again.
    if (std::exchange(_GiveLootbox, false))
        TopDialog::Instance->LootboxPanel->Show(DailyGiftConfig::FinalLootboxID, Source, true);
}
}
