// The privacy notice, with links to the policy and the terms. It has no way out but OK, which goes on to the lobby.
// Start-up also takes this component's presence as the sign that the "Loader" scene is up.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class PrivacyPolicy : public Singleton<PrivacyPolicy>
{
public:
    void Show();

private:
    void AcceptedHandler(bool);
};
}
