/*
 * Reads media with FFmpeg: the length of a file, the video picture for a given time, and a whole
 * sound track as samples. Decoder opens one stream and yields its frames in turn; FrameAt advances
 * it to the time asked for and converts the last frame into a texture that it reuses, while
 * DecodeSound runs a second Decoder over the same file through a resampler. A MediaFile has to
 * come from OpenVideo, which makes the State that the other methods work on.
 */
#include "Engine/Media/MediaFile.h"

#include "Engine/Core/Log.h"
#include "Engine/Media/Mixer.h"
#include "Engine/Render/Texture.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Lanternfold
{
namespace
{
// FFmpeg's release functions take the address of the pointer, so the deleter passes that of its
// own copy. A null object gives a pointer that tests false.
template <class T>
std::shared_ptr<T> Own(T* object, void (*release)(T**))
{
    return {object, [release](T* owned) { release(&owned); }};
}

std::shared_ptr<AVFormatContext> OpenContainer(const std::filesystem::path& file)
{
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* container = nullptr;
    // The prefix keeps a colon in the path from being read as a protocol name. On failure the
    // pointer stays null.
    avformat_open_input(&container, ("file:" + file.string()).c_str(), nullptr, nullptr);
    return Own(container, avformat_close_input);
}

// Durations count in units of the time base: 441000 at 1/44100 is 10 s. An unknown one is a large
// negative number and loses to 0.
float LongestStream(const AVFormatContext& container)
{
    double seconds = 0;
    for (const AVStream* stream : std::span(container.streams, container.nb_streams))
        seconds = std::max(seconds, double(stream->duration) * av_q2d(stream->time_base));
    return float(seconds);
}

// One stream of a file, frame by frame.
class Decoder
{
public:
    // A failure at any step leaves _Codec empty, and Advance then returns false at once.
    Decoder(const std::filesystem::path& file, AVMediaType type) : _Container(OpenContainer(file))
    {
        const AVCodec* codec = nullptr;
        _Stream = _Container ? av_find_best_stream(_Container.get(), type, -1, -1, &codec, 0) : -1;
        if (_Stream < 0)
            return;
        _Codec = Own(avcodec_alloc_context3(codec), avcodec_free_context);
        if (avcodec_parameters_to_context(_Codec.get(), Stream().codecpar) < 0 ||
            avcodec_open2(_Codec.get(), codec, nullptr) < 0)
            _Codec.reset();
    }

    bool IsOpen() const { return _Codec != nullptr; }
    float Length() const { return LongestStream(*_Container); }
    const AVFrame& Frame() const { return *_Frame; }
    double FrameTime() const { return double(_Frame->best_effort_timestamp) * av_q2d(Stream().time_base); }

    // False at the end, and when the data is damaged.
    bool Advance()
    {
        while (IsOpen())
        {
            const int status = avcodec_receive_frame(_Codec.get(), _Frame.get());
            // EAGAIN means that the codec wants another packet before it can give a frame; any
            // other status is a frame, the end or an error.
            if (status != AVERROR(EAGAIN))
                return status == 0;
            // At the end of the file a null packet is sent, which makes the codec hand out the
            // frames it still holds. Packets of other streams are dropped.
            const bool more = av_read_frame(_Container.get(), _Packet.get()) >= 0;
            const bool refused = (!more || _Packet->stream_index == _Stream) &&
                                 avcodec_send_packet(_Codec.get(), more ? _Packet.get() : nullptr) < 0;
            av_packet_unref(_Packet.get());
            if (refused)
                break;
        }
        return false;
    }

private:
    const AVStream& Stream() const { return *_Container->streams[_Stream]; }

    std::shared_ptr<AVFormatContext> _Container;
    std::shared_ptr<AVCodecContext> _Codec;
    std::shared_ptr<AVPacket> _Packet = Own(av_packet_alloc(), av_packet_free);
    std::shared_ptr<AVFrame> _Frame = Own(av_frame_alloc(), av_frame_free);
    int _Stream = -1;
};
}

struct MediaFile::State
{
    std::filesystem::path File;
    // Initialised from File, so it has to be declared after it.
    Decoder Video{File, AVMEDIA_TYPE_VIDEO};
    std::shared_ptr<SwsContext> Converter;
    std::shared_ptr<Texture> Picture;
    double ShownTime = -1;
    bool Ended = false;

    void Convert(const AVFrame& frame)
    {
        if (!Picture)
        {
            Picture = Texture::FromBitmap(Bitmap(frame.width, frame.height));
            Picture->Live.Opaque = true;
            Converter.reset(sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                                           frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr),
                            sws_freeContext);
            // The converter writes whole vectors, and may run over the end of the last row.
            Picture->Live.Pixels.resize(Picture->Live.Pixels.size() + 64);
        }
        // A frame of another size than the first is skipped, and the earlier picture stays.
        if (!Converter || frame.width != Picture->Size.Width || frame.height != Picture->Size.Height)
            return;
        std::uint8_t* const planes[4] = {Picture->Live.Pixels.front().data()};
        const int strides[4] = {frame.width * int(sizeof(Bitmap::Pixel))};
        sws_scale(Converter.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
        Picture->MarkChanged(0, frame.height);
    }
};

MediaFile::MediaFile() = default;
MediaFile::~MediaFile() = default;

std::unique_ptr<MediaFile> MediaFile::OpenVideo(const std::filesystem::path& file)
{
    auto opened = std::make_unique<MediaFile>();
    opened->_State = std::make_unique<State>(State{file});
    // IsOpen comes first, because Length dereferences the container.
    return opened->_State->Video.IsOpen() && opened->Length() > 0 ? std::move(opened) : nullptr;
}

float MediaFile::LengthOf(const std::filesystem::path& file)
{
    const auto container = OpenContainer(file);
    return container ? LongestStream(*container) : 0;
}

float MediaFile::Length() const
{
    return _State->Video.Length();
}

Sprite MediaFile::FrameAt(float seconds)
{
    State& state = *_State;
    bool advanced = false;
    // With frames 0.04 s apart, a first call for 0.1 decodes 0, 0.04, 0.08 and 0.12, and converts
    // the last. A time before ShownTime decodes nothing and gives the same picture again, so
    // playback goes forward.
    while (!state.Ended && state.ShownTime < seconds)
    {
        advanced = state.Video.Advance();
        state.Ended = !advanced;
        if (advanced)
            state.ShownTime = state.Video.FrameTime();
    }
    if (advanced)
        state.Convert(state.Video.Frame());
    if (state.Ended && state.ShownTime < 0)
        Log::ErrorOnce("Damaged video: " + state.File.string());
    return Sprite(state.Picture);
}

std::vector<std::int16_t> MediaFile::DecodeSound() const
{
    std::vector<std::int16_t> samples;
    std::shared_ptr<SwrContext> resampler;
    // A decoder of its own leaves the position of the video untouched. Without a sound stream the
    // loop ends at once and the result is empty.
    for (Decoder sound(_State->File, AVMEDIA_TYPE_AUDIO); sound.Advance();)
    {
        const AVFrame& frame = sound.Frame();
        if (!resampler)
        {
            AVChannelLayout stereo{}, source = frame.ch_layout;
            av_channel_layout_default(&stereo, 2);
            SwrContext* made = nullptr;
            swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, Mixer::SampleRate, &source,
                                AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr);
            resampler = Own(made, swr_free);
            if (!made || swr_init(made) < 0)
                break;
        }
        const std::size_t filled = samples.size();
        const int room = std::max(swr_get_out_samples(resampler.get(), frame.nb_samples), 0);
        // Two values per sample, for stereo: room for 1100 samples adds 2200 values, and if 1024
        // are written the last resize keeps 2048 of them.
        samples.resize(filled + 2 * std::size_t(room));
        // Taken after the resize, which may move the data.
        auto* target = reinterpret_cast<std::uint8_t*>(samples.data() + filled);
        const int written = swr_convert(resampler.get(), &target, room,
                                        const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
        samples.resize(filled + 2 * std::size_t(std::max(written, 0)));
    }
    return samples;
}
}
