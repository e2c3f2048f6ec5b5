/*
 * Starts attribution as soon as the component is created and reports two level milestones to it.
 * The level handler is attached separately through Subsribe, and _Subscribed keeps it from being
 * added twice.
 */
#include "Scripts/Services/Analytics/AppsFlyerManager.h"

#include "Engine/Core/Log.h"
#include "Platform/Analytics.h"
#include "Platform/Deployment.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
void AppsFlyerManager::Subsribe()
{
    if (_Subscribed || CustomAnalytics::IsCheat())
        return;
    _Subscribed = true;
    Profile::LevelChangedEvent.Add(this, &AppsFlyerManager::LevelChangedHandler);
}

void AppsFlyerManager::Unsubscribe()
{
    // Cleared so that a later Subsribe can attach the handler again.
    _Subscribed = false;
    Profile::LevelChangedEvent.Remove(this, &AppsFlyerManager::LevelChangedHandler);
}

void AppsFlyerManager::OnCreated()
{
    Log::Info("AppsFlyerManager::Initialize");
    Attribution::Current().Start(Deployment::Current().Get("Attribution.DevKey"),
                                 Deployment::Current().Get("ApplicationID"));
}

void AppsFlyerManager::OnApplicationResumed()
{
    // Stops the level events once the profile counts as a cheat; attribution itself keeps running.
    if (Profile::Exists() && CustomAnalytics::IsCheat())
        Unsubscribe();
}

void AppsFlyerManager::LevelChangedHandler(int level, int)
{
    // Levels 3 and 5 are sent; a change to 4 sends nothing.
    if (level == 3 || level == 5)
        Attribution::Current().SendEvent("af_level_achieved", {{"af_level", ToText(level)}});
}
}
