/*
 * Shows the consolation gifts by resource type and grants them when taken.
 */
#include "Scripts/Shop/DailyGift/DailyGiftMissDialog.h"

#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/DailyGift/UIDayGiftCard.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void DailyGiftMissDialog::Show(const DailyGiftMissConfig* config)
{
    Show();
    // The config is copied, so OnGetAward hands out exactly what was shown. The pointer must not
    // be null, which GetMissConfig returns for fewer than one missed day.
    _Config = *config;
    for (std::size_t type = 0; type < GameResourceCount.size(); ++type)
    {
        const DailyGiftItemConfig* gift = _Config.Get(GameResourceType(type));
        GameResourceCount[type]->Owner()->SetActive(gift != nullptr);
        if (gift)
            UIDayGiftCard::SetupCount(*GameResourceCount[type], *gift);
    }
}

void DailyGiftMissDialog::OnGetAward()
{
    Profile::Data().DailyGiftState = DailyGiftState::NotGiven;
    Profile::Data().DailyGiftTimer = 0;
    for (const DailyGiftItemConfig& gift : _Config.Gifts)
        Profile::GiveGameResource(gift.T, gift.N, "DailyMissGift", "");
    // Raised after the state and timer are reset, so listeners redraw from the new values.
    Profile::DailyGiftUpdatedEvent.Raise();
    CloseDialog();
}

void DailyGiftMissDialog::CloseDialog()
{
    Sound::Play(SoundName::Click);
    Close();
}
}
