/*
 * Opens the file asked for by Prepare in a later OnFrame, so no event is raised inside Prepare
 * itself, and then counts the time that decides both the picture drawn and the end. The sound runs
 * as a separate mixer voice, started once by Play.
 */
#include "Engine/Media/VideoPlayer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Media/MediaFile.h"
#include "Engine/Media/Mixer.h"

namespace Lanternfold
{
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare(std::string path)
{
    // Stop comes first, because it clears _PathToOpen.
    Stop();
    _PathToOpen = std::move(path);
}

void VideoPlayer::Play()
{
    if (!_File || std::exchange(_Playing, true))
        return;
    if (Mixer::IsOpen() && Volume > 0)
        _Voice = Mixer::StartSamples(_File->DecodeSound(), Volume);
}

void VideoPlayer::Stop()
{
    Mixer::StopVoice(std::exchange(_Voice, 0));
    _PathToOpen.reset();
    _File.reset();
    _Position = 0;
    _Playing = _Failed = false;
}

void VideoPlayer::OnFrame()
{
    // The path is taken out before an event is raised, so a handler may call Prepare again.
    if (const auto path = std::exchange(_PathToOpen, std::nullopt))
    {
        const auto file = Resources::Find(*path);
        _File = file ? MediaFile::OpenVideo(*file) : nullptr;
        if (_File)
            return PreparedEvent.Raise();
        _Failed = true;
        const std::string reason = (file ? "Damaged video: " : "Video not found: ") + *path;
        Log::Write(LogLevel::Error, reason);
        return ErrorEvent.Raise(reason);
    }
    if (_Playing && (_Position += Time::Delta()) >= _File->Length())
    {
        _Playing = false;
        EndedEvent.Raise();
    }
}

void VideoPlayer::Draw(Painter& painter, const Rect& rect) const
{
    const Sprite frame = _File ? _File->FrameAt(_Position) : Sprite();
    if (!frame)
        return;
    // A 1920 by 1080 picture in 400 by 400 takes the smaller scale, 400 / 1920, and becomes 400 by
    // 225.
    const Vec2 scale = rect.Size() / frame.PixelSize();
    painter.Use(frame);
    painter.Quad(Rect::Around(rect.Center(), frame.PixelSize() * std::min(scale.x, scale.y)));
}
}
