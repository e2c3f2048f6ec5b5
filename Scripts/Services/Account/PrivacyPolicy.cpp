/*
 * Shows the privacy notice in the shared message box and, once it is accepted, records that in the
 * profile and fades out to the next scene.
 */
#include "Scripts/Services/Account/PrivacyPolicy.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Loader.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void PrivacyPolicy::Show()
{
    CustomAnalytics::Log(CustomAnalytics::ShowPolicy);
    BlackDialog::FadeIn();

    // Gives only the opening tag with its address. The closing tags are passed separately, so the
    // text takes four values: open, close, open, close.
    const auto linkTo = [](StringName address) {
        return Format(UIOptions::ColorStartLinkTag, Localization::Get(address));
    };
    const std::string message =
        Format(Localization::Get(StringName::PrivacyDescription), linkTo(StringName::PrivacyPolicyLink),
               UIOptions::ColorEndLinkTag, linkTo(StringName::TermOfUseLink), UIOptions::ColorEndLinkTag);
    // The links can't be tapped unless the text takes touches. The box is shared, so
    // AcceptedHandler turns this off again.
    MessageBoxDialog::Instance->Message->RaycastTarget = true;
    MessageBoxDialog::Instance->Show(Localization::Get(StringName::PrivacyNotice), Localization::Get(StringName::OK),
                                     message, {this, &PrivacyPolicy::AcceptedHandler},
                                     {.Border = false, .AllowFullscreenOK = false});
}

void PrivacyPolicy::AcceptedHandler(bool)
{
    MessageBoxDialog::Instance->Message->RaycastTarget = false;
    CustomAnalytics::Log(CustomAnalytics::PolicyAccept);
    // Set before the fade, so the record already holds the consent when LoadLobbyOrJack runs.
    Profile::Data().PrivacyPolicy = true;
    BlackDialog::FadeOut(Loader::LoadLobbyOrJack);
}
}
