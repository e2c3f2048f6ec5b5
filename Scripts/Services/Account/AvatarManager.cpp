/*
 * Fetches one avatar at a time: Load starts the download, and DownloadedHandler stores the picture
 * and tells the listeners.
 */
#include "Scripts/Services/Account/AvatarManager.h"

#include "Engine/Core/Log.h"
#include "Scripts/Services/Web/PictureDownload.h"

namespace Lanternfold
{
void AvatarManager::Load(const std::string& url)
{
    Log::Info("Load user avatar: <{0}>", url);
    if (_LoadingAvatar || url.empty())
        return;
    _LoadingAvatar = true;
    PictureDownload::Start(url, {this, &AvatarManager::DownloadedHandler});
}

void AvatarManager::DownloadedHandler(const PictureDownload& download)
{
    // Cleared before the outcome is checked, or one failed download would block every later Load.
    _LoadingAvatar = false;
    if (!download.Arrived)
        return Log::Warning("Avatar error load request");

    if (download.Picture)
    {
        Log::Info("Avatar loaded <{0}>", download.Picture.PixelSize().x);
        // Stored before the event, so listeners that read AvatarSprite find the new picture.
        AvatarSprite = download.Picture;
    }
    else
        Log::Warning("Avatar not loaded");
    AvatarLoaded.Raise(download.Picture);
}
}
