/*
 * Sells the entry to an event for coins and passes the outcome to the callback given to Show.
 */
#include "Scripts/Shop/Events/EventTaskDialog.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void EventTaskDialog::Show(const EventTaskConfig& config, Callback<bool> callback)
{
    Show();
    _Config = config;
    _Callback = std::move(callback);
    Description->SetText(Localization::GetEvent(config.TaskID));
    BuyCaption->SetText(Format("{0} {1}{2}", Localization::Get(StringName::Buy), UIOptions::CoinTag, config.Cost));
    // Needs a current event record and a picture for its index.
    Set->Picture = Sets.at(Profile::EventData()->EventIndex);
}

void EventTaskDialog::OnBuy()
{
    Sound::Play(SoundName::Click);
    // The event may have ended while the window was open.
    const EventData* data = Profile::EventData();
    if (!data || data->Phase != EventPhase::Buy)
        return CloseDialog();
    // Coins equal to the cost are enough: at a cost of 100, 99 open the shop and 100 buy. The
    // callback is kept here, so the player can come back and pay.
    if (Profile::Coins() < _Config.Cost)
        return TopDialog::Instance->ShowPanel(TopDialog::PanelType::Shop);

    Profile::ChangeCoins(-_Config.Cost, CustomAnalytics::EventJoin, "");
    CustomAnalytics::Log(CustomAnalytics::EventJoin, ToText(Profile::Level()), data->GetEventConfig().Name);
    // The callback is emptied before it runs, so one entry is not reported twice.
    std::exchange(_Callback, nullptr)(true);
}

void EventTaskDialog::OnClose()
{
    Sound::Play(SoundName::Click);
    CloseDialog();
}

void EventTaskDialog::CloseDialog()
{
    std::exchange(_Callback, nullptr)(false);
    Close();
}
}
