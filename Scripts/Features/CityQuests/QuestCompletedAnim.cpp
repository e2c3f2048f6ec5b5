/*
 * Plays the closing animation of a quest, hides itself and then reports where the crook stood.
 * Listeners of EndEvent serve one play and must be added anew for the next.
 */
#include "Scripts/Features/CityQuests/QuestCompletedAnim.h"

#include "Scripts/Features/CityQuests/QuestArt.h"

namespace Lanternfold
{
void QuestCompletedAnim::Play(CityQuestType questType)
{
    Owner()->SetActive(true);
    Icon->Picture = QuestArt::Sign(questType);
    CrimeIcon->Picture = QuestArt::Criminal(questType);
    Anim->ForwardEndedEvent.Set(this, &QuestCompletedAnim::EndedHandler);
    Anim->PlayForward();
}

void QuestCompletedAnim::EndedHandler()
{
    Owner()->SetActive(false);
    // The event is emptied before it is raised, so a listener may already subscribe for another
    // play.
    std::exchange(EndEvent, {}).Raise(CrimeIcon->Owner()->WorldPosition());
}
}
