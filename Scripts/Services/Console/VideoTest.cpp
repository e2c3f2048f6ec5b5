/*
 * Prepares a video, plays it and puts the player away when it ends, with a log line at each step.
 */
#include "Scripts/Services/Console/VideoTest.h"

#include "Engine/Core/Log.h"

namespace Lanternfold
{
void VideoTest::OnCreated()
{
    Log::Info("AWAKE");
}

void VideoTest::OnStarted()
{
    Log::Info("START");
    StartRoutine(StartPlay());
}

Routine VideoTest::StartPlay()
{
    Log::Info("StartPlay");
    Video->SetEnabled(true);
    Video->Prepare("Video/intro_scene.mp4");
    // Waiting for a failure as well keeps the routine from hanging on a file that can't be
    // prepared.
    co_await Until([this] { return Video->IsPrepared() || Video->HasFailed(); });

    Video->EndedEvent.Add(this, &VideoTest::VideoEndReached);
    Log::Info("Video.Play");
    Video->Play();
    Log::Info("Playing: {0}", Video->IsPlaying());
}

void VideoTest::VideoEndReached()
{
    Log::Info("VideoEndReached");
    // The listener is taken off so that one playback is answered once.
    Video->EndedEvent.Remove(this, &VideoTest::VideoEndReached);
    Video->Stop();
    Video->SetEnabled(false);
}
}
