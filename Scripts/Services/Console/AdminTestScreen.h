// The developer console's screen for the admin service.
#pragma once

#include "Scripts/Services/Console/WebServicesTestScreen.h"
#include "Scripts/Services/Web/AdminServiceApiProvider.h"
#include "Scripts/Services/Web/WebServicesManager.h"

namespace Lanternfold
{
// OnGetClientVersions only sends the request; the answer comes back through the two events that
// OnStarted joins, so the screen must have started before the button is pressed.
class AdminTestScreen : public WebServicesTestScreen
{
public:
    void OnGetClientVersions() { _AdminApiProvider->GetClientVersions(); }

protected:
    void OnStarted() override
    {
        WebServicesTestScreen::OnStarted();
        _AdminApiProvider = WebServicesManager::Instance->AdminService;
        // Lines puts each text of the answer on its own line under the caption.
        Display(_AdminApiProvider->ClientVersionsReceivedEvent, _AdminApiProvider->ClientVersionsErrorEvent,
                "Client Versions:", Lines);
    }

private:
    Ref<AdminServiceApiProvider> _AdminApiProvider;
};
}
