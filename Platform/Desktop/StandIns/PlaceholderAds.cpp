/*
 * Plays an ad's whole life with a sheet: Load marks a kind as ready, Show uses that mark up and
 * opens the sheet, and dismissing it raises Hidden. For a rewarded ad a countdown also runs on the
 * sheet and raises RewardReceived at its end, while the sheet stays open.
 */
#include "Platform/Desktop/StandIns/PlaceholderAds.h"

#include "Engine/Core/Strings.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Image.h"
#include "Engine/Scene/Application.h"
#include "Platform/Deployment.h"
#include "Platform/Desktop/StandIns/StandInSheet.h"

namespace Lanternfold
{
namespace
{
std::string FailureMode()
{
    return Deployment::Current().Get("StandIns.Ads");
}
}

void PlaceholderAds::Initialize(const std::string&)
{
    RaiseNextFrame(InitializedEvent);
}

void PlaceholderAds::Load(AdKind kind, const std::string&)
{
    Application::Post({this, [this, kind] {
                           if (FailureMode() == "no-fill")
                               return Events(kind).LoadFailed.Raise();
                           _Loaded.insert(kind);
                           Events(kind).Loaded.Raise();
                       }});
}

void PlaceholderAds::Show(AdKind kind, const std::string&)
{
    // The erase comes first, so a showing that is made to fail uses up the loaded ad as well, and
    // the next one needs another Load.
    if (_Loaded.erase(kind) == 0 || FailureMode() == "fail-display")
        return RaiseNextFrame(Events(kind).DisplayFailed);

    const auto sheet = StandInSheet::Open("Ad", {this, [this, kind] { RaiseNextFrame(Events(kind).Hidden); }});
    sheet->AddPicture("Art/Story/Sets/harbor", 300);
    sheet->AddCloseButton("Close");
    RaiseNextFrame(Events(kind).Displayed);
    if (kind == AdKind::Rewarded)
        sheet->StartRoutine(CountDown(sheet));
}

// It stops with the sheet, so no reward can follow the closing.
Routine PlaceholderAds::CountDown(Ref<StandInSheet> sheet)
{
    const Ref<Image> bar = sheet->AddProgress();
    const Ref<Label> status = sheet->AddText("");
    const std::string pattern = StandInSheet::Text("AdCountdown");
    for (float left = RewardedSeconds; left > 0; left -= Time::Delta())
    {
        // With 3.2 of 5 seconds left the bar is 0.36 full and the text says 4; rounding up keeps
        // it from saying 0 while time remains.
        bar->FillAmount = 1 - left / RewardedSeconds;
        status->SetText(Format(pattern, CeilToInt(left)));
        co_await NextFrame();
    }
    // The loop ends without drawing its last step, so the full bar is set here.
    bar->FillAmount = 1;
    status->SetText(StandInSheet::Text("AdRewarded"));
    Events(AdKind::Rewarded).RewardReceived.Raise();
}

void PlaceholderAds::RaiseNextFrame(const Event<>& event)
{
    // Only a reference is captured, so the event must still exist when the posted call runs.
    Application::Post({this, [&event] { event.Raise(); }});
}
}
