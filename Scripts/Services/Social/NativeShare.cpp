/*
 * Passes text straight to the platform's sharing, and turns a screenshot request into a routine
 * that captures, waits and then shares; one flag keeps a second routine from starting meanwhile.
 */
#include "Scripts/Services/Social/NativeShare.h"

#include "Engine/Render/Screen.h"
#include "Platform/Device.h"
#include "Platform/Sharing.h"

namespace Lanternfold
{
void NativeShare::CallSocialShareSimple(const std::string& title, const std::string& subject,
                                        const std::string& message)
{
    Sharing::Current().ShareText(title, subject, message);
}

void NativeShare::ShareScreenshot()
{
    if (!_IsProcessing)
        StartRoutine(CaptureAndShare());
}

Routine NativeShare::CaptureAndShare()
{
    _IsProcessing = true;
    co_await EndOfFrame();
    const std::filesystem::path file = Device::Current().DataFolder() / ScreenshotName;
    const bool captured = Screen::Capture(file);
    co_await Seconds(1);
    if (captured)
        Sharing::Current().SharePicture("On the case in Lanternfold!", file);
    // Reached after a failed capture too, so the next request can start.
    _IsProcessing = false;
}
}
