// Scenes for trying the services by hand, opened with --scene: "WebServicesTest", "GooglePlayServicesTest",
// "SubscriptionTest" and "VideoTest". Players never see them, so they are in English only.
#pragma once

namespace Lanternfold
{
void RegisterDeveloperScenes();
}
