// The picture of the signed-in player's social account, for every screen that shows the player.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Lanternfold
{
struct PictureDownload;

class AvatarManager : public Singleton<AvatarManager>
{
public:
    // The last picture that was downloaded; empty until then.
    Sprite AvatarSprite;
    // With an empty sprite when the server's answer was no picture. A failed download raises nothing.
    Event<const Sprite&> AvatarLoaded;

    // Dropped while a download runs.
    void Load(const std::string& url);

private:
    void DownloadedHandler(const PictureDownload& download);

    bool _LoadingAvatar = false;
};
}
