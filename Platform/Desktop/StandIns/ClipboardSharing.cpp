/*
 * Shows what is to be shared in a sheet whose main button copies the message to the clipboard. The
 * application is told that it is paused when the sheet opens, and the sheet's closing callback
 * ends the pause.
 */
#include "Platform/Desktop/StandIns/ClipboardSharing.h"

#include "Engine/Scene/Application.h"
#include "Platform/Desktop/StandIns/StandInSheet.h"
#include "Platform/Device.h"

namespace Lanternfold
{
namespace
{
void OpenSheet(const std::string& title, const std::string& message)
{
    const auto sheet = StandInSheet::Open("Share", [] { Application::NotifyPaused(false); });
    sheet->AddText(title, 28);
    sheet->AddText(message);
    sheet->AddCloseButton("Close");

    // The callback needs the label that AddMainButton returns, which does not exist yet when the
    // callback is made. Both share this slot, filled by the assignment before a press can use it.
    const auto caption = std::make_shared<Ref<Label>>();
    *caption = sheet->AddMainButton("Copy", [caption, message] {
        Device::Current().SetClipboard(message);
        (*caption)->SetText(StandInSheet::Text("Copied"));
    });
    Application::NotifyPaused(true);
}
}

void ClipboardSharing::ShareText(const std::string& title, const std::string& subject, const std::string& text)
{
    OpenSheet(title, subject + "\n" + text);
}

void ClipboardSharing::SharePicture(const std::string& title, const std::filesystem::path& png)
{
    OpenSheet(title, png.string());
}
}
