// Plays an MP4 with its sound, as large as fits the object's rectangle. Pictures are decoded only when drawn.
#pragma once

#include "Engine/Render/Graphic.h"

namespace Lanternfold
{
class MediaFile;

class VideoPlayer : public Graphic
{
public:
    // After Prepare one of the first two is raised, in a later frame. The error has been logged.
    Event<> PreparedEvent;
    Event<const std::string&> ErrorEvent;
    Event<> EndedEvent;
    float Volume = 1;

    VideoPlayer();
    ~VideoPlayer() override;

    // A resource path with its extension.
    void Prepare(std::string path);
    bool IsPrepared() const { return _File != nullptr; }
    bool HasFailed() const { return _Failed; }
    void Play();
    // Also lets go of the file.
    void Stop();
    bool IsPlaying() const { return _Playing; }
    float Position() const { return _Position; }

    void Draw(Painter& painter, const Rect& rect) const override;

protected:
    void OnDisabled() override { Stop(); }

private:
    void OnFrame() override;

    std::optional<std::string> _PathToOpen;
    std::unique_ptr<MediaFile> _File;
    float _Position = 0;
    int _Voice = 0;
    bool _Playing = false;
    bool _Failed = false;
};
}
