// Hands a text, or a picture of the game, to the system's share sheet.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class NativeShare : public Singleton<NativeShare>
{
public:
    std::string ScreenshotName = "screenshot.png";

    static void CallSocialShareSimple(const std::string& title, const std::string& subject, const std::string& message);
    // Ignored while a screenshot is on its way.
    void ShareScreenshot();

private:
    Routine CaptureAndShare();

    bool _IsProcessing = false;
};
}
