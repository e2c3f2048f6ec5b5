// Sound, by resource path without the extension. Play follows frame time whether or not there is a sound card, so a
// silent run behaves like any other. A missing or damaged file is logged once and ends at once.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
namespace Audio
{
// Without a device the game runs silent.
void OpenDevice();
void CloseDevice();

void PlayEffect(const std::string& path, float volume = 1);
float Length(const std::string& path);
// With the path, for every effect and source that starts.
inline Event<const std::string&> PlayedEvent;
}

// A sound of an object's own, which can loop, be paused and be stopped. It falls silent when the object is deactivated.
class AudioSource : public Component
{
public:
    std::string Path;
    bool Loop = false;
    float Volume = 1;

    explicit AudioSource(std::string path = "", bool loop = false) : Path(std::move(path)), Loop(loop) {}

    void Play();
    void Stop();
    // A paused sound goes on from where it was.
    void SetPaused(bool paused);
    bool IsPaused() const { return _Paused; }
    bool IsPlaying() const;

protected:
    void OnDisabled() override { Stop(); }

private:
    int _Voice = 0;
    double _EndTime = 0;
    bool _Paused = false;
    // While paused: how long it has still to play.
    double _Left = 0;
};

// The one stream of music.
namespace MusicPlayer
{
void Play(const std::string& path, float position = 0);
void Stop();
void SetPaused(bool paused);
void SetLoop(bool loop);
void SetVolume(float volume);

// False while paused, and after the end of a track that does not loop.
bool IsPlaying();
bool IsPaused();
const std::string& Track();
// In seconds.
float Position();
float Length();
}
}
