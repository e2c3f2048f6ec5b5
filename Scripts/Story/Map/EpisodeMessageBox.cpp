/*
 * Chooses a box by the state of the next episode and, when the player accepts an offer, leads them
 * through payment into that episode. After a yes, control runs through AnimateBadges,
 * StartEpisode, the fade-out and EpisodeLoader::Load, and ends in Pay. The index and the price are
 * handed on by value, since the callbacks may run after the functions that made them have
 * returned. No state is kept here between calls.
 */
#include "Scripts/Story/Map/EpisodeMessageBox.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Episodes/EpisodeLoader.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Map/UICaseButton.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/Localization/LocalizationJournal.h"
#include "Scripts/UI/Rewards/FlyingAnimationComponent.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold::EpisodeMessageBox
{
namespace
{
// What Pay takes; a currency left at zero is not touched.
struct Price
{
    int Badges = 0;
    int Diamonds = 0;
};

std::string NameOf(int index, const char* form)
{
    return LocalizationJournal::Get(Profile::GetEpisode(index).ID, form);
}

void Tell(StringName text, Callback<bool> answered = {})
{
    MessageBoxDialog::Instance->Show("", Localization::Get(StringName::OK), Localization::Get(text),
                                     std::move(answered));
}

void Offer(std::string title, std::string ok, std::string text, Action accepted)
{
    // The action is copied in, because `accepted` is gone once Offer returns. A refusal has no
    // effect.
    const auto answered = [accepted](bool yes) {
        if (yes)
            accepted();
    };
    MessageBoxDialog::Instance->Show(std::move(title), std::move(ok), std::move(text), answered, {.Cancel = true});
}

void Pay(int index, Price price)
{
    EpisodeData& episode = Profile::GetEpisode(index);
    // An episode bought with diamonds may come here as OpenedRequireBadges; for one already Opened
    // this changes nothing.
    episode.EpisodeState = EpisodeState::Opened;
    if (price.Diamonds > 0)
        Profile::ChangeDiamonds(-price.Diamonds, CustomAnalytics::UnlockEpisode, episode.ID);
    if (price.Badges > 0)
        Profile::ChangeBadges(-price.Badges, CustomAnalytics::UnlockEpisode, ToText(index));
}

void StartEpisode(int index, Price price)
{
    BlackDialog::FadeOut([=] { EpisodeLoader::Load([=] { Pay(index, price); }); });
}

void AnimateBadges(int index, Price price)
{
    // A player with no badges who pays wholly in diamonds has nothing to fly, so the episode
    // starts at once.
    if (price.Badges <= 0)
        return StartEpisode(index, price);
    // The profile keeps its badges until Pay, so the label alone counts down: with 12 held and 5
    // flown it shows 7.
    const auto countDown = [](int flown) {
        TopDialog::Instance->BadgeCount->SetText(ToText(Profile::Badges() - flown));
    };
    FlyingAnimationComponent::Instance->Play(FlyingAnimationComponent::BadgeIcon,
                                             TopDialog::Instance->BadgeOriginRT->WorldPosition(),
                                             EpisodeMapDialog::Instance->CaseButton->Owner()->WorldRect().Center(),
                                             price.Badges, countDown, [=] { StartEpisode(index, price); });
}
}

void ShowGate()
{
    const EpisodeData* next = Profile::GetNextEpisode();
    if (!next)
        return ToBeContinued();
    const int index = Profile::Data().GetEpisodeIndex(next->ID);
    switch (next->EpisodeState)
    {
    case EpisodeState::Locked:
        return Locked();
    case EpisodeState::OpenedRequireBadges:
        return ShowNoBadges(index);
    case EpisodeState::OpenedRequireJackClues:
        return ShowJackClues();
    case EpisodeState::Opened:
        return ShowPlayNewEpisodeMessageBox(index);
    default:
        Log::Error("Undefind <{0}>", next->EpisodeState);
    }
}

void ToBeContinued()
{
    Tell(StringName::Episode3);
}

void Locked()
{
    Tell(StringName::Episode1);
}

void ShowJackClues()
{
    // The answer is ignored: a yes and a no both lead to the Jack scene.
    Tell(StringName::LastEpisodeUnlock,
         [](bool) { BlackDialog::FadeOut([] { SceneManager::Load(SceneName::Jack); }); });
}

void ShowNoBadges(int index)
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    const int required = config.GetRequiredBadges(index);
    // Diamonds cover only the shortfall: with 10 badges required, 7 held and a rate of 5, the
    // price is 15 diamonds, and accepting also takes the 7 badges.
    const int diamonds = (required - Profile::Badges()) * config.GemsForBadge;
    Offer(NameOf(index, LocalizationJournal::EpisodeShortName),
          Localization::Get(StringName::UnlockEpisode, UIOptions::GemTag + ToText(diamonds)),
          Localization::Get(StringName::Episode2, UIOptions::BadgeTag + ToText(required)), [=] {
              // Diamonds are counted on acceptance, not when the box opens. Too few opens the
              // shop, and nothing is paid.
              if (Profile::Diamonds() >= diamonds)
                  return AnimateBadges(index, {Profile::Badges(), diamonds});
              TopDialog::Instance->Show();
              TopDialog::Instance->ShowPanel(TopDialog::PanelType::Shop);
          });
}

void ShowPlayNewEpisodeMessageBox(int index)
{
    Offer(Localization::Get(StringName::EpisodeOpened), Localization::Get(StringName::EpisodePlay),
          NameOf(index, LocalizationJournal::EpisodeShortName) + "\n" +
              NameOf(index, LocalizationJournal::EpisodeFullName),
          [index] { AnimateBadges(index, {.Badges = DataBase::MetagameConfig().GetRequiredBadges(index)}); });
}
}
