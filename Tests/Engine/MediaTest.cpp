#include "Engine/Core/Files.h"
#include "Engine/Core/Resources.h"
#include "Engine/Media/Audio.h"
#include "Engine/Media/MediaFile.h"
#include "Engine/Media/Mixer.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Sdl/Display.h"
#include "Engine/Text/Label.h"
#include "Tests/Support/TestRun.h"

#include <barrier>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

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

// With a sound card: a sound that cannot be loaded says why, and is tried again when it is played again, as one that
// was caught in the middle of being written would deserve.
TEST(Mixer, ASoundThatFailsSaysWhyAndIsTriedAgain)
{
    TestRun run;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::OpenDevice();
    ASSERT_TRUE(Mixer::IsOpen());
    const std::string click = *Files::Read(Resources::Root() / "Audio/Effects/Click.ogg");
    const auto file = run.DataFolder() / "click.ogg";
    Files::WriteAtomically(file, click.substr(0, 40));
    EXPECT_EQ(Mixer::StartFile(file, 1, false), 0);
    const auto errors = run.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Damaged sound: " + file.string() + " (") && !errors[0].ends_with("()"))
        << errors[0];

    Files::WriteAtomically(file, click);
    EXPECT_NE(Mixer::StartFile(file, 1, false), 0);
    Audio::CloseDevice();
    unsetenv("SDL_AUDIODRIVER");
}

// SDL finds out what the processor can do the first time it is asked, and the first frame asks from all its picture
// decoders at once. A wrong answer, now and then, kept every mono sound from loading for the rest of the run. Each
// fresh process opens the display, decodes pictures side by side as that frame does, and then loads a mono effect.
TEST(Mixer, MonoSoundsLoadAfterTheFirstPicturesAreDecodedSideBySide)
{
    if (getenv("LANTERNFOLD_FRESH_PROCESS"))
    {
        {
            const Display display({.Hidden = true});
            const std::string picture = *Files::Read(Resources::Root() / "Art/Album/envelope.png");
            std::barrier start(16);
            {
                std::vector<std::jthread> decoders;
                for (int i = 0; i < 16; ++i)
                    decoders.emplace_back([&] {
                        start.arrive_and_wait();
                        EXPECT_TRUE(Bitmap::Decode(picture));
                    });
            }
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            Audio::OpenDevice();
            EXPECT_NE(Mixer::StartFile(Resources::Root() / "Audio/Effects/Click.ogg", 1, false), 0);
            Audio::CloseDevice();
        }
        // The answer is the exit code; the graphics driver's memory, kept to the end, is no leak to report here.
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    }
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string filter = "--gtest_filter=Mixer.MonoSoundsLoadAfterTheFirstPicturesAreDecodedSideBySide";
    const char* const arguments[] = {program.c_str(), filter.c_str(), nullptr};
    setenv("LANTERNFOLD_FRESH_PROCESS", "1", 1);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The race was lost in one fresh process in eight to one in forty, so eighty of them catch it in nearly nine
    // runs of this test in ten at worst.
    int failures = 0;
    for (int run = 0; run < 80; ++run)
    {
        pid_t child = 0;
        int status = -1;
        ASSERT_EQ(posix_spawn(&child, program.c_str(), &quiet, nullptr, const_cast<char**>(arguments), environ), 0);
        waitpid(child, &status, 0);
        failures += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    posix_spawn_file_actions_destroy(&quiet);
    unsetenv("LANTERNFOLD_FRESH_PROCESS");
    EXPECT_EQ(failures, 0);
}
}
}
