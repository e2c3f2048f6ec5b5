/*
 * Links the hint buttons to the purchase flow and hands over the bought product.
 */
#include "Scripts/Shop/Hints/HintPanel.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Shop/Hints/UIHintButton.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void HintPanel::Show()
{
    BasePanel::Show();
    for (const Ref<UIHintButton>& button : HintButtons)
    {
        // Packs for diamonds or a video do not come this way; the button settles those and hides
        // the top bar itself.
        button->BuyProductEvent = {this, &HintPanel::BuyProductHandler};
        button->Show();
    }
}

void HintPanel::CloseDialog()
{
    Sound::Play(SoundName::Click);
    TopDialog::Instance->Hide();
}

void HintPanel::BuyProductHandler(const std::string& productID)
{
    // Kept because GiveProduct is called back without an argument.
    _ProductID = productID;
    _Purchase.Buy(productID, {this, &HintPanel::GiveProduct});
}

void HintPanel::GiveProduct()
{
    Sound::Play(SoundName::DiamondBuy);
    GiveGameResources(*DataBase::MetagameConfig().GetProductConfig(_ProductID));
    TopDialog::Instance->Hide();
}
}
