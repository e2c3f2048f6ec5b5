// The background music: a playlist whose tracks fade in and out with a silence between them, and a looping theme that a
// story screen can switch to. It follows the player's music switch.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class Music : public Singleton<Music>
{
public:
    std::vector<std::string> BackgroundAudioClips;
    std::string MainMenuClip;
    // Seconds of silence between two tracks.
    float PauseTime = 3;
    float FadeTime = 5;
    float MaxVolume = 0.2f;

    // False lets the playlist go on.
    void PlayMainMenu(bool value);
    void Pause(bool value);
    void MusicChangedHandler(bool value);

protected:
    void OnStarted() override;

private:
    void OnFrame() override;
    float VolumeNow() const;
    void PlayNextTrack();

    // In the silence between two tracks.
    bool _MusicPaused = false;
    std::size_t _CurrentTrack = 0;
    float _PauseTimePassed = 0;
    bool _Off = false;
};
}
