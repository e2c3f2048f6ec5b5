/*
 * Introduces the lobby's features one step at a time, with a conversation or a spotlight on a
 * button, and then waits for the event or answer that shows the player is done. A step ends
 * through Hide() or Leave(), is put off uncounted by Decline(), or is counted by CountNow() while
 * it stays on screen. Steps with nothing left to offer, such as a rating already given, call
 * Hide() at once so that the sequence can move on.
 */
#include "Scripts/Story/Tutorial/FeatureSteps.h"

#include "Platform/Deployment.h"
#include "Platform/Device.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/HelperManager.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/Customization/CustomizationDialog.h"
#include "Scripts/Features/Customization/CustomizationLocationDialog.h"
#include "Scripts/Features/Customization/UIOfficeButton.h"
#include "Scripts/Services/Social/NativeShare.h"
#include "Scripts/Shop/DailyChallenge/UIDailyChallengeButton.h"
#include "Scripts/Shop/Vip/VipDetectiveCaseDialog.h"
#include "Scripts/Shop/Vip/VipSubscriptionDialog.h"
#include "Scripts/Shop/Wheel/UIDailyRewardButton.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
namespace
{
void Ask(StringName title, StringName ok, StringName message, Callback<bool> answered)
{
    MessageBoxDialog::Instance->Show(Localization::Get(title), Localization::Get(ok), Localization::Get(message),
                                     std::move(answered), {.Cancel = true});
}

// For a step that ends as its scene does: it stays on screen to the end.
void CountNow()
{
    // Unlike Hide(), this does not call Setup(), so the spotlight and the remaining hooks stay in
    // place, and Next is not asked for.
    TutorialDialog::Instance->Completed();
}
}

void Tutorial_25::Show()
{
    Owner()->SetActive(true);
    // The opening map asks for the next step.
    Converse("OfficeCustomization", [this] {
        // The step must be over before the map opens, since TutorialDialog turns away a request
        // made while it is busy.
        Hide();
        EpisodeMapDialog::Instance->Show();
    });
}

void Tutorial_26::Show()
{
    // With a large window open the step is put off, not passed: Decline() leaves the saved
    // progress as it was, so the same step can be asked for again.
    if (!TutorialDialog::CanShowTutorial())
        return Decline();
    const Ref<UIOfficeButton> button = EpisodeMapDialog::Instance->OfficeButton;
    PointAt("t_41", Around(button->Owner()));
    Hook(button->TutorialClickEvent, CountNow);
}

void Tutorial_27::Show()
{
    const Ref<CustomizationDialog> chooser = CustomizationDialog::Instance;
    Lock(chooser);
    PointAt("t_42", Around(chooser->Locations.front()->Owner()));
    Hook(chooser->HidedEvent, [this] { Hide(); });
}

void Tutorial_28::Show()
{
    const Ref<UICustomizationButton> button = CustomizationLocationDialog::Instance->TutorialButton();
    Lock(CustomizationLocationDialog::Instance);
    PointAt("t_43", Around(button->Owner()));
    Hook(button->TutorialClickedEvent, [this] { Leave(); });
}

void Tutorial_31::Show()
{
    const Ref<EpisodeMapDialog> map = EpisodeMapDialog::Instance;
    map->ShowCity();
    PointAt("t_46", Around(map->LocationButtonCenterRT));
    Hook(map->TutorialOnLocationsEvent, [this] { Leave(); });
}

void Tutorial_29::Show()
{
    const Ref<EpisodeMapDialog> map = EpisodeMapDialog::Instance;
    map->ShowCity();
    // The challenge is generated before the button is set up, so that the button has one to show.
    Profile::DailyChallengeData().Generate(true);
    map->DailyChallengeButton->Setup();
    // The words stand clear of the button that has just come up.
    Explain("t_44", Around(map->DailyChallengeButtonCenterRT));
}

void Tutorial_30::Show()
{
    const Ref<EpisodeMapDialog> map = EpisodeMapDialog::Instance;
    map->ShowCity();
    PointAt("t_45", Around(map->DailyChallengeButtonCenterRT));
    Hook(map->DailyChallengeButton->OnTutorialClickEvent, [this] { Leave(); });
}

void Tutorial_PeterTernerCasino::Show()
{
    // Moves the progress to LocationList before the conversation starts. Until CountNow() stores
    // this step's own number, TutorialDialog::Show() passes over the steps numbered up to
    // LocationList, apart from Rate, and still runs the later ones.
    Profile::Data().Tutorial = int(TutorialName::LocationList);
    Converse("PeterTernerCasino", {this, &Tutorial_PeterTernerCasino::ShowSpotlight});
}

void Tutorial_PeterTernerCasino::ShowSpotlight()
{
    const Ref<EpisodeMapDialog> map = EpisodeMapDialog::Instance;
    PointAt("t_53", Around(map->DailyRewardButton->Owner()));
    Profile::Data().LocationPanel = false;
    map->Show();
    map->CloseMenu();
    map->DailyRewardButton->Setup(true);
    Hook(map->TutorialDailyRewardStartLoad, CountNow);
}

void Tutorial_VipSubscription::Show()
{
    // The second conversation starts when the first has closed, and the offer when the second has.
    Converse("VipSubscription1", [this] {
        Converse("VipSubscription2", {this, &Tutorial_VipSubscription::ShowOffer});
    });
}

void Tutorial_VipSubscription::ShowOffer()
{
    // Hooked before the offer is shown. If no case follows, closing the offer ends the step;
    // otherwise the step also waits for the case window to close and ends only after the fade.
    Hook(VipSubscriptionDialog::Instance->TutorialCloseEvent, [this](bool caseFollows) {
        if (!caseFollows)
            return Hide();
        Hook(VipDetectiveCaseDialog::Instance->TutorialCloseEvent, [this] {
            BlackDialog::FadeOut({this, &TutorialBase::Hide});
        });
    });
    VipSubscriptionDialog::Instance->Show();
    EpisodeMapDialog::Instance->Show();
}

void Tutorial_34::Show()
{
    // With the reward already taken there is nothing to explain, so the step is counted without a
    // word.
    if (Profile::Data().FacebookRewarded)
        return Hide();
    Owner()->SetActive(true);
    Converse("AvatarIntro", {this, &TutorialBase::Hide});
}

void Tutorial_35::Show()
{
    PointAt("t_21", Around(TopDialog::Instance->PlayerBarCenterRT));
    EpisodeMapDialog::Instance->Show();
    TopDialog::Instance->Show(true);
    Hook(TopDialog::Instance->TutorialPlayerEvent, [this] { Leave(); });
    HelperManager::Instance->RequestNotifications();
}

void Tutorial_Rate::Show()
{
    // Completed() does not store the Rate step, and TutorialDialog::Show() lets it through at any
    // progress, so this flag is what stops the question from being asked.
    if (Profile::Data().Rated)
        return Hide();
    Owner()->SetActive(true);
    Converse("Rate", [this] {
        Ask(StringName::RateTitle, StringName::RateOK, StringName::RateMessage, {this, &Tutorial_Rate::AnswerHandler});
        EpisodeMapDialog::Instance->Show();
    });
}

// Either answer is logged and ends the step, but only a yes sets Rated; after a no, the next
// request for the step asks again.
void Tutorial_Rate::AnswerHandler(bool rate)
{
    if (rate)
    {
        Profile::Data().Rated = true;
        Device::Current().OpenUrl(
            Deployment::Current().Get(Globals::AmazonStore ? "Links.AmazonStore" : "Links.Store"));
    }
    CustomAnalytics::Log(std::string(CustomAnalytics::Rated) + (rate ? "_YES" : "_NO"));
    Hide();
}

void Tutorial_Share::Show()
{
    Owner()->SetActive(true);
    Converse("Share", [this] {
        Ask(StringName::Task, StringName::Share, StringName::ShareMessage, {this, &Tutorial_Share::AnswerHandler});
        BlackDialog::FadeIn();
    });
}

void Tutorial_Share::AnswerHandler(bool share)
{
    if (share)
        NativeShare::CallSocialShareSimple(Localization::Get(StringName::ShareTitle),
                                           Localization::Get(StringName::ShareDescription),
                                           Localization::Get(StringName::ShareLink));
    // The step ends before the fade, whatever the answer, so the map that opens afterwards can ask
    // for the next one. The callback of the fade captures nothing of the step, which is over by
    // then.
    Hide();
    BlackDialog::FadeOut([] { EpisodeMapDialog::Instance->Show(); });
}
}
