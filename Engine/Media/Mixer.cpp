/*
 * Plays effects and music through SDL_mixer, with its state in one optional SoundCard that exists
 * only while the device is open. Cached files and raw samples both go through Start, which takes a
 * free channel and gives the voice a number. Stopping and pausing look that number up among the
 * channels, so the number of a sound whose channel has since been taken over finds nothing.
 */
#include "Engine/Media/Mixer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Media/Audio.h"

#include <SDL_mixer.h>

namespace Lanternfold
{
namespace
{
constexpr int ChannelCount = 32;

struct Channel
{
    int Voice = 0;
    bool Paused = false;
    // For a sound that is not cached: its samples, and the chunk that points into them.
    std::vector<std::int16_t> Samples;
    // Declared after Samples, so it is destroyed first, while the memory it points into still
    // exists.
    std::shared_ptr<Mix_Chunk> Chunk;
};

struct SoundCard
{
    std::array<Channel, ChannelCount> Channels;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> Effects;
    std::shared_ptr<Mix_Music> Music;
    int LastVoice = 0;
};

std::optional<SoundCard> Device;

int ToMixerVolume(float volume)
{
    return int(Clamp01(volume) * MIX_MAX_VOLUME);
}

int Start(Channel sound, float volume, bool loop)
{
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || !sound.Chunk)
        return 0;
    sound.Voice = ++Device->LastVoice;
    // The swap moves the finished sound out of the channel, to be freed on return, after the new
    // one has started. Moving a vector keeps its buffer, so the chunk still points at its samples.
    std::swap(Device->Channels[channel], sound);
    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, Device->Channels[channel].Chunk.get(), loop ? -1 : 0);
    return Device->LastVoice;
}
}

void Audio::OpenDevice()
{
    // The 0 allows no change of format: SDL converts for the hardware, and raw samples can count
    // on this rate and 16-bit stereo.
    if (Mix_OpenAudioDevice(Mixer::SampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0)
        return Log::Warning("No sound: {0}", Mix_GetError());
    Mix_AllocateChannels(ChannelCount);
    Device.emplace();
}

void Audio::CloseDevice()
{
    if (!Device)
        return;
    Mix_HaltChannel(-1);
    // Frees the chunks and the music while the mixer is still open, so it must come before
    // Mix_CloseAudio.
    Device.reset();
    Mix_CloseAudio();
}

bool Mixer::IsOpen()
{
    return Device.has_value();
}

void Mixer::Suspend(bool suspended)
{
    if (!Device)
        return;
    if (suspended)
        Mix_Pause(-1);
    // Resumes channel by channel, because Mix_Resume(-1) would also wake the voices that
    // PauseVoice has paused.
    for (int channel = 0; !suspended && channel < ChannelCount; ++channel)
        if (!Device->Channels[channel].Paused)
            Mix_Resume(channel);
    suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

int Mixer::StartFile(const std::filesystem::path& file, float volume, bool loop)
{
    if (!Device)
        return 0;
    // A failure is not kept: whatever kept the sound from loading may have passed by the next time it is played.
    std::shared_ptr<Mix_Chunk>& chunk = Device->Effects[file];
    if (!chunk)
        chunk.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk)
        Log::ErrorOnce(Format("Damaged sound: {0} ({1})", file.string(), Mix_GetError()));
    return Start({.Chunk = chunk}, volume, loop);
}

int Mixer::StartSamples(std::vector<std::int16_t> samples, float volume)
{
    if (!Device || samples.empty())
        return 0;
    Channel sound{.Samples = std::move(samples)};
    sound.Chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.Samples.data()),
                                        Uint32(sound.Samples.size() * sizeof(std::int16_t))),
                      Mix_FreeChunk);
    return Start(std::move(sound), volume, false);
}

void Mixer::StopVoice(int voice)
{
    for (int channel = 0; Device && voice != 0 && channel < ChannelCount; ++channel)
        if (Device->Channels[channel].Voice == voice)
        {
            // Halted first, since emptying the channel may free the samples being played.
            Mix_HaltChannel(channel);
            Device->Channels[channel] = {};
        }
}

void Mixer::PauseVoice(int voice, bool paused)
{
    for (int channel = 0; Device && voice != 0 && channel < ChannelCount; ++channel)
        if (Device->Channels[channel].Voice == voice)
        {
            Device->Channels[channel].Paused = paused;
            paused ? Mix_Pause(channel) : Mix_Resume(channel);
        }
}

void Mixer::StartMusic(const std::filesystem::path& file, float position, bool loop)
{
    if (!Device)
        return;
    // Freeing the old music also stops it, so a file that fails to load leaves silence.
    Device->Music.reset(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
    // Music counts plays, so 1 means once, where Mix_PlayChannel counts repeats and takes 0.
    if (!Device->Music || Mix_FadeInMusicPos(Device->Music.get(), loop ? -1 : 1, 0, position) != 0)
        Log::ErrorOnce(Format("Damaged sound: {0} ({1})", file.string(), Mix_GetError()));
}

void Mixer::StopMusic()
{
    if (Device)
        Device->Music.reset();
}

void Mixer::SetMusicVolume(float volume)
{
    if (Device)
        Mix_VolumeMusic(ToMixerVolume(volume));
}
}
