/*
 * Draws one random prize, plays the opening animation and pays the prize out when that ends. Show
 * stores the draw in _Config, which the displayed object, the award and the payment all read, so
 * they agree.
 */
#include "Scripts/Shop/Vip/VipDetectiveCaseDialog.h"

#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Vip/UIVipButton.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void VipDetectiveCaseDialog::Show()
{
    const std::vector<GameResourceConfig>& prizes = DataBase::MetagameConfig().VipConfig.GameResourceConfigs;
    // An empty prize list throws here, because at() checks the index.
    _Config = prizes.at(std::size_t(Random::Range(0, CountOf(prizes))));

    Dialog::Show();
    TopDialog::Instance->ShowBack();
    for (const auto& [name, object] : GameResourceObjects)
        object->SetActive(name == _Config.Name);
    Anim->Owner()->SetActive(false);
    StartRoutine(OpenCase());
}

void VipDetectiveCaseDialog::CloseDialog()
{
    // Back is swallowed without hiding anything; ForwardHandler is what hides the dialog.
    Input::ConsumeBack();
}

Routine VipDetectiveCaseDialog::OpenCase()
{
    co_await Seconds(0.5f);
    Anim->Owner()->SetActive(true);
    Anim->ForwardEndedEvent.Set(this, &VipDetectiveCaseDialog::ForwardHandler);
    Anim->PlayForward();
}

void VipDetectiveCaseDialog::ItemHandler(Vec2 worldPosition)
{
    UIAward::Create(UIAwardTemplate, worldPosition, Owner()->Parent())
        ->Setup(GameResourceType(_Config.Name), _Config.Count);
}

void VipDetectiveCaseDialog::ForwardHandler()
{
    Profile::TakeVipCase();
    Profile::GiveGameResource(_Config.Name, _Config.Count, CustomAnalytics::VipDetectiveCase);
    // Set up again after TakeVipCase, because the button reads the time to the next case from the
    // profile.
    EpisodeMapDialog::Instance->VipButton->Setup();
    if (TutorialCloseEvent.HasListeners())
        TutorialCloseEvent.Raise();
    else
        TopDialog::Instance->HideBack();
    Hide();
}
}
