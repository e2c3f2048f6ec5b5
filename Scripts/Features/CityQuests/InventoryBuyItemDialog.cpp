/*
 * Shows one item with its price, then either takes the diamonds and gives the item or opens the
 * shop. Show stores the item id that OnBuy later pays for and logs. The top bar appears with the
 * dialog and is hidden again in Leave, the shared way out of a purchase and a plain close.
 */
#include "Scripts/Features/CityQuests/InventoryBuyItemDialog.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/CityQuests/QuestArt.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
int Price()
{
    return DataBase::MetagameConfig().ReputationConfig.InventoryItemGemCost;
}
}

void InventoryBuyItemDialog::Show(int itemID)
{
    DialogAnimated::Show();
    _Index = itemID;
    Title->SetText(Localization::GetCityQuestItem(itemID));
    Cost->SetText(UIOptions::GemTag + ToText(Price()));
    Picture->Picture = QuestArt::Item(itemID);
    TopDialog::Instance->Show();
}

void InventoryBuyItemDialog::OnBuy()
{
    // The dialog stays open beneath the shop, so the player can come back and buy the same item.
    if (Profile::Diamonds() < Price())
    {
        Sound::Play(SoundName::Click);
        CustomAnalytics::Log(CustomAnalytics::GemsShopOpened, CustomAnalytics::Reason, CustomAnalytics::NotEnough);
        CustomAnalytics::Log(CustomAnalytics::NotEnoughGemsView, CustomAnalytics::InventoryItem, ToText(_Index));
        return TopDialog::Instance->ShowPanel(TopDialog::PanelType::Shop);
    }
    Sound::Play(SoundName::DiamondBuy);
    Profile::ChangeDiamonds(-Price(), CustomAnalytics::InventoryItem, ToText(_Index));
    Profile::GiveInventoryItem(_Index);
    Leave();
}

void InventoryBuyItemDialog::CloseDialog()
{
    // While a top bar panel such as the shop is open, a request to close is ignored.
    if (TopDialog::Instance->IsAnyPanelVisible())
        return;
    Sound::Play(SoundName::Click);
    Leave();
}

void InventoryBuyItemDialog::Leave()
{
    TopDialog::Instance->Hide();
    Close();
}
}
