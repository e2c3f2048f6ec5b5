/*
 * Gives the console's screens their shared player id, checks and result text. OnStarted fetches
 * the user service and joins the profile events. A derived screen calls it first and then adds its
 * own events with Display, and each answer ends in ShowInfo or HandleError.
 */
#include "Scripts/Services/Console/WebServicesTestScreen.h"

#include "Engine/Serialization/Serializer.h"
#include "Platform/SettingsStore.h"
#include "Scripts/Services/Web/WebServicesManager.h"

namespace Lanternfold
{
namespace
{
// One key serves all the screens, so an id saved on one can be loaded on another.
constexpr const char* PlayerIdKey = "TestPlayerId";
}

void WebServicesTestScreen::OnStarted()
{
    UserApiProvider = WebServicesManager::Instance->UserService;
    Display(UserApiProvider->ProfileReceivedEvent, UserApiProvider->ProfileErrorEvent);
}

void WebServicesTestScreen::OnGetProfile()
{
    if (RequirePlayerId())
        UserApiProvider->GetProfile(PlayerId());
}

void WebServicesTestScreen::OnLoadPlayerId()
{
    PlayerIdInput->SetText(SettingsStore::Current().Get(PlayerIdKey));
}

void WebServicesTestScreen::OnSavePlayerId()
{
    SettingsStore::Current().Set(PlayerIdKey, PlayerId());
    SettingsStore::Current().Flush();
}

void WebServicesTestScreen::OnClearAllFields()
{
    PlayerIdInput->SetText("");
    InfoText->SetText("");
}

// Serves events that carry no value; the type of the event picks the overload.
void WebServicesTestScreen::Display(Event<>& success, ApiProviderBase::ErrorEvent& error)
{
    success.Add(this, [this] { ShowInfo("Success"); });
    error.Add(this, &WebServicesTestScreen::HandleError);
}

void WebServicesTestScreen::Display(Event<const UserDTO&>& success, ApiProviderBase::ErrorEvent& error)
{
    success.Add(this, &WebServicesTestScreen::UpdateUserInfo);
    error.Add(this, &WebServicesTestScreen::HandleError);
}

void WebServicesTestScreen::ShowInfo(const std::string& text)
{
    InfoText->Tint = {0, 1, 0};
    InfoText->SetText(text);
}

void WebServicesTestScreen::HandleError(const std::string& error)
{
    // Each of the two ways to show a text sets its own colour, because the last message may have
    // left the other.
    InfoText->Tint = {1, 0, 0};
    InfoText->SetText(error);
}

bool WebServicesTestScreen::Require(const Ref<InputField>& field, const std::string& message)
{
    if (field->Text().empty())
        HandleError(message);
    return !field->Text().empty();
}

void WebServicesTestScreen::UpdateUserInfo(const UserDTO& user)
{
    // The id goes into the field, so the next request is about the player just received.
    PlayerIdInput->SetText(user.id);
    ShowInfo("Player data:\n" + ToJson(user, {.Indented = true}));
}
}
