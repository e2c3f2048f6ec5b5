/*
 * Runs start-up as a chain. OnCreated sets up screen and random numbers, OnStarted brings up the
 * profile and then the services, and the Load routine waits for permission and the loading scene
 * before it asks for the active episode. The episode's callback finishes the work and picks the
 * first scene. The later steps read the profile, so it must stay first.
 */
#include "Scripts/App/Loader.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Resources.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Platform/Clock.h"
#include "Platform/Device.h"
#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/App/SceneName.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/HelperManager.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/Customization/CustomizationLocationDialog.h"
#include "Scripts/Services/Account/PrivacyPolicy.h"
#include "Scripts/Services/Ads/AdsManager.h"
#include "Scripts/Services/Analytics/AnalyticsManager.h"
#include "Scripts/Services/Analytics/AppsFlyerManager.h"
#include "Scripts/Services/Social/FacebookManager.h"
#include "Scripts/Services/Store/BillingManager.h"
#include "Scripts/Shop/Lootbox/OwedLootboxes.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
// The tutorial steps that take place in Jack's case file.
constexpr int FirstJackStep = 10;
// Both ends count: steps 10, 11, 12 and 13 lead to Jack's scene, 9 and 14 to the lobby.
constexpr int LastJackStep = 13;

// Content that can be read needs no permission.
PermissionAnswer CheckAndroidPermissions()
{
    // The font list serves as the probe: if it can be found, the system isn't asked at all.
    return Resources::Exists("Config/Fonts.json") ? PermissionAnswer::Granted
                                                  : Device::Current().CheckPermission(Loader::AndroidPermission);
}
}

void Loader::OnCreated()
{
    Application::SetTargetFrameRate(60);
    Globals::ScreenAspect = Screen::Aspect();
    // An aspect equal to the limit counts as wide.
    Globals::WideScreen = Globals::ScreenAspect >= Globals::WideAspectRatio;
    CustomizationLocationDialog::InitMargins();
    Random::Seed(std::uint32_t(Clock::Current().LocalTime().Second));
}

void Loader::OnStarted()
{
    Profile::Initialize();
    BillingManager::Instance->Initialize();
    FacebookManager::Instance->Initialize();
    AnalyticsManager::Instance->Initialize();
    AdsManager::Instance->Initialize();
    StartRoutine(Load());
}

// Spread over frames because it waits for the player and for a scene. The object has to survive
// the scene load in the middle, or the rest of the routine would have nothing to run on.
Routine Loader::Load()
{
    co_await NextFrame();
    if (!Globals::AmazonStore)
        co_await ObtainPermission();
    SceneManager::Load(SceneName::Loader);
    // PrivacyPolicy's instance is the sign that the loading scene is up; without one the routine
    // waits here for good.
    co_await Until([] { return bool(PrivacyPolicy::Instance); });
    co_await Frames(3);
    DataBase::Instance->LoadEpisode(Profile::ActiveEpisode().ID, &Loader::EpisodeLoadedHandler);
}

// The only way out is the permission: a player who refuses is asked again.
Routine Loader::ObtainPermission()
{
    // The answer is fetched anew on each round, so a permission granted in the settings or in the
    // system's dialog ends the loop.
    for (PermissionAnswer answer; (answer = CheckAndroidPermissions()) != PermissionAnswer::Granted;)
    {
        // Set before the alert is shown, so that the callback's false can't be overwritten and
        // leave the wait below stuck.
        _AlertOpen = true;
        Device::Current().ShowAlert(Localization::Get(StringName::PrivacyNotice),
                                    Localization::Get(StringName::ReadExternalStorageIsRequired),
                                    Localization::Get(StringName::OK), {this, [this] { _AlertOpen = false; }});
        co_await Until([this] { return !_AlertOpen; });
        co_await Frames(2);
        // After a denial the player is sent to the application's settings; any other answer short
        // of Granted brings up the system's request.
        if (answer == PermissionAnswer::Denied)
            Device::Current().OpenApplicationSettings();
        else
            Device::Current().RequestPermission(AndroidPermission);
        co_await Frames(2);
    }
}

// Static, so it serves as a plain callback and needs no Loader object.
void Loader::EpisodeLoadedHandler()
{
    Localization::Initialize();
    HelperManager::Instance->UpdateLongTimers();
    OwedLootboxes::GrantAllUnseen();
    AppsFlyerManager::Instance->Subsribe();
    // The flag lives in the profile, so a new record reports a first start again.
    if (!Profile::Data().PrivacyPolicy)
    {
        CustomAnalytics::Log(CustomAnalytics::FirstStart, CustomAnalytics::UserLocale,
                             Device::Current().SystemLanguage());
        Profile::Data().PrivacyPolicy = true;
    }
    LoadLobbyOrJack();
}

void Loader::LoadLobbyOrJack()
{
    if (const int step = Profile::Data().Tutorial; step >= FirstJackStep && step <= LastJackStep)
        SceneManager::Load(SceneName::Jack);
    else
        CleanupLoader::LoadLobby(false, false);
}
}
