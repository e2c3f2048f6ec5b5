/*
 * Plays effects, object sounds and one music track, and works out from frame time what is playing
 * and where it stands, rather than asking the mixer. Lengths come from a cache of sound files
 * filled on first use. AudioSource keeps an end time; the music keeps a position with the time it
 * was taken, and ChangeMusic brings that pair up to date before a change and then restarts or
 * stops the mixer to match.
 */
#include "Engine/Media/Audio.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/RunReset.h"
#include "Engine/Media/MediaFile.h"
#include "Engine/Media/Mixer.h"

namespace Lanternfold
{
namespace
{
struct SoundFile
{
    std::filesystem::path File;
    // 0 for a file that cannot be played.
    float Length = 0;
};

struct MusicState
{
    std::string Track;
    // The position at the time `Since`.
    float Position = 0;
    double Since = 0;
    bool Paused = false;
    bool Loop = false;
};

std::map<std::string, SoundFile> Sounds;
MusicState Music;
const RunReset Reset([] {
    Sounds.clear();
    Music = {};
    Mixer::StopMusic();
});

const SoundFile& FindSound(const std::string& path)
{
    // A failed lookup stays in the map with length 0, so it is neither searched for nor logged
    // again until the reset. References into the map survive later insertions.
    const auto [entry, isNew] = Sounds.try_emplace(path);
    if (isNew)
    {
        const auto file = Resources::Find(path, {".ogg", ".wav"});
        if (file)
            entry->second = {*file, MediaFile::LengthOf(*file)};
        if (entry->second.Length <= 0)
            Log::Error(file ? "Damaged sound: {0}" : "Sound not found: {0}", path);
    }
    return entry->second;
}

int StartSound(const std::string& path, float volume, bool loop)
{
    const SoundFile& sound = FindSound(path);
    if (sound.Length <= 0)
        return 0;
    Audio::PlayedEvent.Raise(path);
    return Mixer::StartFile(sound.File, volume, loop);
}

// Applies a change to the music from where it stands, and brings the device in line.
void ChangeMusic(const std::function<void()>& change)
{
    // If the music stood at 10 at time 100, a change at 105 stores 15 and 105. This comes before
    // the change, which may alter Paused or Loop, on which the position depends.
    Music.Position = MusicPlayer::Position();
    Music.Since = Time::Now();
    change();
    if (MusicPlayer::IsPlaying())
        Mixer::StartMusic(FindSound(Music.Track).File, Music.Position, Music.Loop);
    else
        Mixer::StopMusic();
}
}

void Audio::PlayEffect(const std::string& path, float volume)
{
    StartSound(path, volume, false);
}

float Audio::Length(const std::string& path)
{
    return FindSound(path).Length;
}

void AudioSource::Play()
{
    Stop();
    _Voice = StartSound(Path, Volume, Loop);
    const float length = Audio::Length(Path);
    // A failed sound has length 0 and ends now, even with Loop.
    _EndTime = Loop && length > 0 ? INFINITY : Time::Now() + length;
}

void AudioSource::Stop()
{
    Mixer::StopVoice(std::exchange(_Voice, 0));
    _EndTime = 0;
    _Paused = false;
}

void AudioSource::SetPaused(bool paused)
{
    if (paused == _Paused || (paused && !IsPlaying()))
        return;
    // A sound due to end at 12 and paused at 10 has 2 s left; resumed at 50, it ends at 52. A
    // loop's infinite end time stays infinite.
    _Paused = paused;
    Mixer::PauseVoice(_Voice, paused);
    if (paused)
        _Left = _EndTime - Time::Now();
    else
        _EndTime = Time::Now() + _Left;
}

bool AudioSource::IsPlaying() const
{
    return !_Paused && Time::Now() < _EndTime;
}

void MusicPlayer::Play(const std::string& path, float position)
{
    // A new track starts unpaused but keeps the loop setting.
    ChangeMusic([&] { Music = {path, std::max(position, 0.0f), Time::Now(), false, Music.Loop}; });
}

void MusicPlayer::Stop()
{
    // The empty track has length 0, so ChangeMusic finds nothing playing and stops the mixer.
    Play("");
}

void MusicPlayer::SetPaused(bool paused)
{
    if (paused != Music.Paused)
        ChangeMusic([paused] { Music.Paused = paused; });
}

void MusicPlayer::SetLoop(bool loop)
{
    if (loop != Music.Loop)
        ChangeMusic([loop] { Music.Loop = loop; });
}

void MusicPlayer::SetVolume(float volume)
{
    Mixer::SetMusicVolume(volume);
}

bool MusicPlayer::IsPlaying()
{
    return !Music.Paused && Position() < Length();
}

bool MusicPlayer::IsPaused()
{
    return Music.Paused;
}

const std::string& MusicPlayer::Track()
{
    return Music.Track;
}

float MusicPlayer::Position()
{
    const float length = Length();
    const float position = Music.Position + (Music.Paused ? 0 : float(Time::Now() - Music.Since));
    return Music.Loop && length > 0 ? Repeat(position, length) : std::min(position, length);
}

float MusicPlayer::Length()
{
    return Music.Track.empty() ? 0 : Audio::Length(Music.Track);
}
}
