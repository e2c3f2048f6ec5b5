/*
 * Shows the item chosen in GameOptions, gives it to the profile, and opens the results when the
 * closing has ended.
 */
#include "Scripts/Play/Windows/InventoryItemDialog.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/CityQuests/QuestArt.h"
#include "Scripts/Play/Windows/ResultDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void InventoryItemDialog::Show()
{
    DialogAnimated::Show();
    const int id = GameOptions::InventoryItemID;
    // Nothing is given for a negative id, but the window stays open and its button still leads on.
    if (id < 0)
        return Log::Error("Wrong inventory item ID");

    // Decoded first because a letter such as é takes two bytes in UTF-8 and could not be
    // capitalised bytewise.
    std::u32string name = DecodeUtf8(Localization::GetCityQuestItem(id));
    if (!name.empty())
        name[0] = ToUpper(name[0]);
    Item->SetText(EncodeUtf8(name));
    Photo->Picture = QuestArt::Item(id);
    Profile::GiveInventoryItem(id);
}

void InventoryItemDialog::OnNext()
{
    Sound::Play(SoundName::Click);
    Close();
}

void InventoryItemDialog::BackwardEndedHandler()
{
    DialogAnimated::BackwardEndedHandler();
    ResultDialog::Instance->Show();
}
}
