// The SDL back end of sound. Without a device every call does nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Lanternfold::Mixer
{
inline constexpr int SampleRate = 44100;

bool IsOpen();
void Suspend(bool suspended);

// Both give a number for the voice, or 0. Samples are 16-bit stereo.
int StartFile(const std::filesystem::path& file, float volume, bool loop);
int StartSamples(std::vector<std::int16_t> samples, float volume);
void StopVoice(int voice);
// A paused voice stays paused when the game comes back from the background.
void PauseVoice(int voice, bool paused);

void StartMusic(const std::filesystem::path& file, float position, bool loop);
void StopMusic();
void SetMusicVolume(float volume);
}
