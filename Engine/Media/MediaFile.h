// A video file as FFmpeg reads it.
#pragma once

#include "Engine/Render/Sprite.h"

#include <filesystem>
#include <vector>

namespace Lanternfold
{
class MediaFile
{
public:
    // Gives nothing unless the file holds a video that can be decoded.
    static std::unique_ptr<MediaFile> OpenVideo(const std::filesystem::path& file);
    // In seconds, for sound files too; 0 for a damaged file.
    static float LengthOf(const std::filesystem::path& file);

    MediaFile();
    ~MediaFile();

    float Length() const;
    // The picture at that time. Time only moves forward.
    Sprite FrameAt(float seconds);
    // The whole sound track as the mixer takes it.
    std::vector<std::int16_t> DecodeSound() const;

private:
    struct State;

    std::unique_ptr<State> _State;
};
}
