/*
 * Puts the managers of the online services on one node and registers the scenes that belong to
 * them. BuildServices adds the web manager first and gives it a reference to each of the five API
 * providers, then adds the leaderboard, account, social, store, advertising and analytics managers
 * beside it. RegisterServiceScenes covers the profile loader and the developer scenes in one call.
 */
#include "Scenes/Services/Services.h"

#include "Engine/Scene/SceneManager.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Services/DeveloperScenes.h"
#include "Scripts/App/PersistAcrossScenes.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Services/Account/AvatarManager.h"
#include "Scripts/Services/Account/ProfileLoader.h"
#include "Scripts/Services/Account/ProfileManager.h"
#include "Scripts/Services/Ads/AdsManager.h"
#include "Scripts/Services/Analytics/AnalyticsManager.h"
#include "Scripts/Services/Analytics/AppMetricaManager.h"
#include "Scripts/Services/Analytics/AppsFlyerManager.h"
#include "Scripts/Services/Leaderboard/WebLeaderboardManager.h"
#include "Scripts/Services/Social/FacebookManager.h"
#include "Scripts/Services/Social/GooglePlayGamesManager.h"
#include "Scripts/Services/Social/NativeShare.h"
#include "Scripts/Services/Store/BillingManager.h"
#include "Scripts/Services/Web/AdminServiceApiProvider.h"
#include "Scripts/Services/Web/LobbyServiceApiProvider.h"
#include "Scripts/Services/Web/ShopServiceApiProvider.h"
#include "Scripts/Services/Web/StatisticServiceApiProvider.h"
#include "Scripts/Services/Web/UserServiceApiProvider.h"
#include "Scripts/Services/Web/WebServicesManager.h"

namespace Lanternfold
{
namespace
{
void BuildProfileLoader(Node root)
{
    const Node screen = Kit::Panel(Kit::BuildStage(root).Screens, Color::Black);
    // The spinner is built hidden and handed over as LoaderDialog. It is created before
    // ProfileLoader is added, because the right side of the assignment runs first.
    root->Add<ProfileLoader>()->LoaderDialog = Kit::Spinner(screen).Hidden();
}
}

void BuildServices(Node parent)
{
    const Node services = parent->AddChild("Services");
    // One component covers all the managers because they share this node. A manager put on another
    // node would not stay between scenes with them.
    services->Add<PersistAcrossScenes>();

    const auto web = services->Add<WebServicesManager>();
    // Adding a provider to the node does not connect it: the web manager has a separate field for
    // each, so a new provider needs both steps.
    web->UserService = services->Add<UserServiceApiProvider>();
    web->ShopService = services->Add<ShopServiceApiProvider>();
    web->StatisticService = services->Add<StatisticServiceApiProvider>();
    web->LobbyService = services->Add<LobbyServiceApiProvider>();
    web->AdminService = services->Add<AdminServiceApiProvider>();
    services->Add<WebLeaderboardManager>();

    services->Add<FacebookManager>();
    services->Add<GooglePlayGamesManager>();
    services->Add<ProfileManager>();
    services->Add<AvatarManager>();
    services->Add<NativeShare>();

    services->Add<BillingManager>();
    services->Add<AdsManager>();
    services->Add<AnalyticsManager>();
    services->Add<AppMetricaManager>();
    services->Add<AppsFlyerManager>();
}

void RegisterServiceScenes()
{
    SceneManager::Register(SceneName::ProfileLoader, BuildProfileLoader);
    RegisterDeveloperScenes();
}
}
