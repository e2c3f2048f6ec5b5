/*
 * Keeps the console's segment and log choices in step with WebServicesManager, whose static values
 * the controls show at the start and change afterwards.
 */
#include "Scripts/Services/Console/WebServicesTestScreenManager.h"

#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Web/WebServicesManager.h"

namespace Lanternfold
{
void WebServicesTestScreenManager::OnStarted()
{
    for (const Node& screen : Screens)
        screen->SetActive(false);

    const std::vector<std::string>& segments = SegmentDropdown->Options();
    // A segment missing from the options leaves the dropdown as it is.
    if (const auto current = std::ranges::find(segments, WebServicesManager::Segment); current != segments.end())
        SegmentDropdown->SetValue(static_cast<int>(current - segments.begin()));
    SegmentDropdown->ChangedEvent.Add(
        this, [this](int index) { WebServicesManager::Segment = SegmentDropdown->Options().at(index); });

    LogEnabledToggle->SetOn(WebServicesManager::LogEnabled);
    LogEnabledToggle->ChangedEvent.Add(this, [](bool on) { WebServicesManager::LogEnabled = on; });
}

void WebServicesTest::OnCreated()
{
    // WebServicesTestScreenManager reads both values in its OnStarted, so they have to be set
    // before that.
    WebServicesManager::LogEnabled = true;
    WebServicesManager::Segment = "b";
}

void WebServicesTest::OnStarted()
{
    Profile::Initialize();
}
}
