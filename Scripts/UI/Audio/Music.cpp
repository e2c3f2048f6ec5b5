/*
 * Drives the music frame by frame. A playing track gets its volume from its position; when it
 * stops, one frame notes the silence and later ones count it until the next track starts. Turning
 * the music on or leaving the theme fills that count beforehand, so the playlist returns without
 * the wait.
 */
#include "Scripts/UI/Audio/Music.h"

#include "Engine/Core/Time.h"
#include "Engine/Media/Audio.h"
#include "Scripts/Data/Profile/Profile.h"

namespace Lanternfold
{
void Music::OnStarted()
{
    Profile::MusicChangedEvent.Add(this, &Music::MusicChangedHandler);
    MusicChangedHandler(Profile::Music());
}

void Music::MusicChangedHandler(bool value)
{
    _Off = !value;
    if (value)
        _PauseTimePassed = PauseTime;
    else
        MusicPlayer::Stop();
}

void Music::PlayMainMenu(bool value)
{
    MusicPlayer::SetLoop(value);
    if (value)
    {
        MusicPlayer::SetVolume(0);
        MusicPlayer::Play(MainMenuClip);
    }
    else
    {
        _PauseTimePassed = PauseTime;
        MusicPlayer::Stop();
    }
}

void Music::Pause(bool value)
{
    // Halts OnFrame too, so the silence isn't counted meanwhile.
    _Off = value;
    MusicPlayer::SetPaused(value);
}

void Music::OnFrame()
{
    if (_Off || !Profile::Music())
        return;
    if (MusicPlayer::IsPlaying())
        MusicPlayer::SetVolume(VolumeNow());
    else if (!_MusicPaused)
        _MusicPaused = true;
    else if ((_PauseTimePassed += Time::Delta()) > PauseTime)
        PlayNextTrack();
}

float Music::VolumeNow() const
{
    const float position = MusicPlayer::Position();
    // With a fade of 5, two seconds from either end gives 2/5 of MaxVolume.
    const float fromEdge = position <= FadeTime ? position : MusicPlayer::Length() - position;
    return MaxVolume * Clamp01(fromEdge / FadeTime);
}

void Music::PlayNextTrack()
{
    _MusicPaused = false;
    _PauseTimePassed = 0;
    if (BackgroundAudioClips.empty())
        return;
    // Steps before playing, so a fresh playlist begins with its second clip, if it has one.
    _CurrentTrack = (_CurrentTrack + 1) % BackgroundAudioClips.size();
    MusicPlayer::SetLoop(false);
    MusicPlayer::SetVolume(0);
    MusicPlayer::Play(BackgroundAudioClips[_CurrentTrack]);
}
}
