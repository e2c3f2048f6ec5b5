/*
 * Shows the rooms with the energy gauge and leads into the one the player clicks. Show runs when
 * the dialog starts: it refreshes the counters, sets up the rooms, resumes the tutorial, and then
 * fades in. Both ways out fade to black before another scene is loaded.
 */
#include "Scripts/Features/Customization/CustomizationDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/Customization/CustomizationScene.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void CustomizationDialog::OnCreated()
{
    if (IsDuplicate())
        Log::Error("CustomizationDialog::Instance exist");
    Dialog::OnCreated();
    for (const auto& location : Locations)
        location->ClickEvent = {this, &CustomizationDialog::ClickHander};
}

void CustomizationDialog::Show()
{
    Dialog::Show();
    Profile::CustomizationData().UpdateNotificationCounters();
    // The position in Locations becomes the room's enum value, so the list must follow the enum's
    // order.
    for (std::size_t room = 0; room < Locations.size(); ++room)
        Locations[room]->Setup(CustomizationName(room));

    // A player who left before the step inside the room is led to it again.
    int& tutorial = Profile::Data().Tutorial;
    // The reference writes straight to the profile. Stepping back comes first so that the check
    // after it shows the tutorial in this same call.
    if (tutorial == int(TutorialName::CustomizationSelect))
        tutorial = int(TutorialName::OfficeButton);
    if (tutorial == int(TutorialName::OfficeButton))
        TutorialDialog::Instance->Show(TutorialName::CustomizationSelect);

    SetupGauge();
    CustomizationScene::Instance->ShowPreview();
    BlackDialog::FadeIn();
}

void CustomizationDialog::SetupGauge()
{
    const MetagameConfig& config = DataBase::MetagameConfig();
    const float bonus = Profile::CustomizationData().DecreaseTime;
    const float refill = std::max(config.DefaultOneEnergyRecoveryTime * float(config.EnergyMaxDefault) - bonus, 0.0f);
    TopCaption->SetText(Localization::Get(StringName::CurrentEnergyRestoreTime, Utils::TimeToMinSec(refill)));
    DecreaseCaption->SetText(bonus > 0 ? "-" + Utils::TimeToMinSec(bonus) : "");
    // The bonus is measured against the time that remains. Of 1800 seconds, a bonus of 600 leaves
    // 1200 and puts the arrow halfway; from 900 on it stands at the end. The comparison also keeps
    // a remaining time of 0 from being divided by.
    ArrowRT->Position.x = std::lerp(ArrowMin, ArrowMax, bonus < refill ? bonus / refill : 1.0f);
}

void CustomizationDialog::ClickHander(CustomizationName name)
{
    // The room's editor finds its room through Active, so it is set before that scene loads.
    Profile::CustomizationData().Active = name;
    BlackDialog::FadeOut({this, [this, name] {
                              HideAndNotify();
                              CleanupLoader::LoadScene(SceneName::GetCustomizationName(name), false, false, false);
                          }});
}

void CustomizationDialog::CloseDialog()
{
    Sound::Play(SoundName::Click);
    BlackDialog::FadeOut([] { CleanupLoader::LoadLobby(false, false); });
}
}
