#include "Engine/Core/Files.h"
#include "Engine/Core/Resources.h"
#include "Engine/Media/Audio.h"
#include "Engine/Media/MediaFile.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Tests/Support/TestRun.h"

namespace Lanternfold
{
namespace
{
// One second of red with a tone.
std::filesystem::path SampleVideo()
{
    return Resources::Root() / "../Tests/Engine/red.mp4";
}

Bitmap Picture(TestRun& run)
{
    const auto file = run.DataFolder() / "shot.png";
    run.Shot(file);
    return Bitmap::Decode(Files::Read(file).value_or("")).value_or(Bitmap(1280, 720));
}

void ExpectColor(const Bitmap& picture, int x, int y, Color color)
{
    const Bitmap::Pixel& pixel = picture.At(x, y);
    EXPECT_LT(std::abs(pixel[0] - color.R * 255) + std::abs(pixel[1] - color.G * 255) +
                  std::abs(pixel[2] - color.B * 255),
              16)
        << "at " << x << ", " << y;
}

TEST(Drawing, FillsMasksAndGroupAlphaReachThePixels)
{
    TestRun run({.Width = 1024, .Height = 768});
    run.Open([](Node root) {
        const auto pie = root->AddChild("Pie")->SetSize({200, 200})->Add<Image>(Color::Hex(0x00FF00));
        pie->Fill = ImageFill::Clockwise;
        pie->FillAmount = 0.25f;
        const Node mask = root->AddChild("Mask")->Place(Anchor::TopLeft, {0, 0}, {100, 100});
        mask->Masks = true;
        mask->Alpha = 0.5f;
        mask->AddChild("Large")->SetSize({300, 300})->Add<Image>(Color::White);
    });
    const Bitmap picture = Picture(run);
    ExpectColor(picture, 560, 330, Color::Hex(0x00FF00));
    ExpectColor(picture, 460, 330, Color::Black);
    ExpectColor(picture, 560, 430, Color::Black);
    ExpectColor(picture, 50, 50, Color::Hex(0x808080));
    ExpectColor(picture, 150, 50, Color::Black);
}

TEST(Video, IsPreparedShownAndEnded)
{
    TestRun run;
    const auto sound = MediaFile::OpenVideo(SampleVideo())->DecodeSound();
    EXPECT_NEAR(double(sound.size()), 2 * 44100, 4096);
    EXPECT_GT(std::ranges::max(sound), 1000);

    Resources::SetRoot(SampleVideo().parent_path());
    const auto video = run.Open([](Node root) { root->Add<VideoPlayer>(); })->Get<VideoPlayer>();
    int ends = 0;
    video->PreparedEvent.Add(video, &VideoPlayer::Play);
    video->EndedEvent.Add([&ends] { ++ends; });
    video->Prepare("red.mp4");
    run.Wait(0.5);
    ExpectColor(Picture(run), 640, 360, Color::Hex(0xFF0000));
    EXPECT_EQ(ends, 0);
    run.Wait(2);
    EXPECT_EQ(ends, 1);
}

TEST(Music, KeepsItsPlaceThroughAPauseAndLoops)
{
    TestRun run;
    MusicPlayer::Play("Audio/Music/Menu", 5);
    run.Wait(1);
    MusicPlayer::SetPaused(true);
    run.Wait(1);
    MusicPlayer::SetPaused(false);
    EXPECT_NEAR(MusicPlayer::Position(), 6, 0.01);

    MusicPlayer::SetLoop(true);
    run.Wait(MusicPlayer::Length());
    EXPECT_NEAR(MusicPlayer::Position(), 6, 0.05);
    MusicPlayer::SetLoop(false);
    run.Wait(MusicPlayer::Length());
    EXPECT_FALSE(MusicPlayer::IsPlaying());
}

TEST(BadContent, EachFileIsLoggedOnceByNameAndTheGameGoesOn)
{
    TestRun run;
    const std::filesystem::path content = run.DataFolder();
    std::filesystem::create_directories(content / "Config");
    std::filesystem::create_directories(content / "Fonts");
    Files::WriteAtomically(content / "cut.png", Files::Read(Resources::Root() / "Art/Icons/coin.png")->substr(0, 60));
    for (const char* file : {"noise.png", "noise.ogg", "noise.mp4", "Fonts/noise.ttf"})
        Files::WriteAtomically(content / file, std::string(500, '\x7F'));
    Files::WriteAtomically(content / "Config/Fonts.json", R"({"Families": {"Body": {"Regular": ["noise.ttf"]}}})");
    Resources::SetRoot(content);

    int failures = 0;
    run.Open([&failures](Node root) {
        for (const char* path : {"cut", "noise", "absent", "absent"})
            root->Add<Image>(Sprite(path));
        root->Add<Label>("Text");
        for (const char* path : {"noise.mp4", "absent.mp4"})
        {
            const auto video = root->Add<VideoPlayer>();
            video->ErrorEvent.Add([&failures](const std::string&) { ++failures; });
            video->Prepare(path);
        }
    });
    for (int pass = 0; pass < 2; ++pass)
    {
        Audio::PlayEffect("noise");
        MusicPlayer::Play("absent");
        run.Step();
        Picture(run);
    }
    auto errors = run.TakeErrors();
    std::ranges::sort(errors);
    EXPECT_EQ(errors, (std::vector<std::string>{"Damaged picture: cut", "Damaged picture: noise",
                                                "Damaged sound: noise", "Damaged video: noise.mp4",
                                                "Missing or damaged font: noise.ttf", "Picture not found: absent",
                                                "Sound not found: absent", "Video not found: absent.mp4"}));
    EXPECT_EQ(failures, 2);
}
}
}
