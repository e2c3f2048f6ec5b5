// A developer scene that plays the opening video once and logs each step.
#pragma once

#include "Engine/Media/VideoPlayer.h"

namespace Lanternfold
{
class VideoTest : public Component
{
public:
    Ref<VideoPlayer> Video;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine StartPlay();
    void VideoEndReached();
};
}
