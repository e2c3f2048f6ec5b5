// The developer console's screen for the lobby service.
#pragma once

#include "Scripts/Services/Console/WebServicesTestScreen.h"
#include "Scripts/Services/Web/LobbyServiceApiProvider.h"

namespace Lanternfold
{
// OnStarted sets _LobbyApiProvider and the buttons dereference it, so the screen must have started
// before one of them is pressed.
class LobbyTestScreen : public WebServicesTestScreen
{
public:
    Ref<InputField> LocaleInput;
    Ref<InputField> LevelInput;
    Ref<InputField> VersionInput;
    Ref<InputField> NewsEntryIdInput;

    void OnGetNews();
    void OnClaimNewsReward();
    // This request and the two below carry no player id, so they work with PlayerIdInput empty.
    void OnGetInitialValues() { _LobbyApiProvider->GetInitialUserValues(); }
    void OnGetRewardedVideo() { _LobbyApiProvider->GetRewardedVideo(); }
    void OnGetAvailableFeatures() { _LobbyApiProvider->GetAvailableFeatures(); }
    void OnClearAllFields() override;

protected:
    void OnStarted() override;

private:
    Ref<LobbyServiceApiProvider> _LobbyApiProvider;
};
}
