// The menu of the developer console, where the web services can be tried by hand. The console starts with the log on
// and in segment "b"; both choices hold for every later request of the run.
#pragma once

#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Toggle.h"

namespace Lanternfold
{
class WebServicesTestScreenManager : public Component
{
public:
    Ref<Dropdown> SegmentDropdown;
    Ref<Toggle> LogEnabledToggle;
    std::vector<Node> Screens;

    // A screen closes itself.
    void ShowScreen(std::size_t index) { Screens.at(index)->SetActive(true); }

protected:
    void OnStarted() override;
};

// Readies the run for the console.
class WebServicesTest : public Component
{
protected:
    void OnCreated() override;
    void OnStarted() override;
};
}
