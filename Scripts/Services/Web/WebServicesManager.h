// The way to the five web-service clients, which live for the whole run.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class AdminServiceApiProvider;
class LobbyServiceApiProvider;
class ShopServiceApiProvider;
class StatisticServiceApiProvider;
class UserServiceApiProvider;

class WebServicesManager : public Singleton<WebServicesManager>
{
public:
    // Only the developer console changes these two: whether requests and answers are logged, and the A/B segment that
    // every request names.
    static inline bool LogEnabled = false;
    static inline std::string Segment;

    Ref<UserServiceApiProvider> UserService;
    Ref<ShopServiceApiProvider> ShopService;
    Ref<StatisticServiceApiProvider> StatisticService;
    Ref<LobbyServiceApiProvider> LobbyService;
    Ref<AdminServiceApiProvider> AdminService;

protected:
    void OnDestroyed() override
    {
        LogEnabled = false;
        Segment.clear();
    }
};
}
