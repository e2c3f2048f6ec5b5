// Fetches a player's picture. The address comes from outside, so the answer is limited in size and time, and the HTTP
// client speaks nothing but http and https.
#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Render/Sprite.h"

namespace Lanternfold
{
struct PictureDownload
{
    // Some bytes came, with status 200.
    bool Arrived = false;
    // Empty when they were no picture.
    Sprite Picture;

    static void Start(const std::string& url, Callback<const PictureDownload&> done);
};
}
