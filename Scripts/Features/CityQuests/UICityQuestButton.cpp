/*
 * Shows a quest's sign and passes taps on with the quest itself. Setup needs a quest that is not
 * null, and must run before a tap can deliver one.
 */
#include "Scripts/Features/CityQuests/UICityQuestButton.h"

#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/CityQuests/QuestArt.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void UICityQuestButton::Setup(CityQuestPtr data)
{
    Owner()->SetActive(true);
    _CityQuestData = std::move(data);
    // Once this quest is removed, any quests that are due get spawned.
    _CityQuestData->RemovedEvent.Set(this, [] { Profile::CityQuestsData().GenerateQuests(); });
    Icon->Picture = QuestArt::Sign(_CityQuestData->Config().ID);
}

void UICityQuestButton::OnClick()
{
    Sound::Play(SoundName::Click);
    (OnTutorialClickEvent.HasListeners() ? OnTutorialClickEvent : OnClickEvent).Raise(_CityQuestData);
}
}
