/*
 * Plays sounds through a real mixer and judges them by the bytes that SDL's disk driver writes to
 * a file. Each test points SDL at a driver through the environment, opens a device and hands it to
 * the shared Audio object. Sound arrives from other threads, so the tests poll the output instead
 * of reading it once.
 */
#include "../engine/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <thread>

namespace pipwall {
namespace {

using namespace std::string_literals;

/// 8-bit mono at 8 kHz: 256 samples of one level.
const std::string BEEP = "RIFF\x24\1\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\1\0\0"s +
                         std::string(256, '\xc0');

// Gives up after 2000 waits of 10 ms, about 20 seconds, and then asks one last time.
bool eventually(const std::function<bool()>& condition)
{
    for (int attempt = 0; attempt < 2000 && !condition(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

/// Opens a mixer that plays into the file.
void playInto(const std::string& file)
{
    // SDL reads these variables when it opens the device, so they must be set before that.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    Audio::shared().setDevice(openMixerDevice());
}

bool becomesAudible(const std::string& file)
{
    // Silence is written as zero bytes, so the first other byte proves a sound. A file that does
    // not exist yet counts as empty.
    return eventually([&] { return readFile(file).value_or("").find_first_not_of('\0') != std::string::npos; });
}

TEST(Mixer, BakedMusicIsHeard)
{
    const std::string music = readFile(Files::shared().packagePath() + "sound/zhujiemian_beijing.mp3").value();
    const Assets assets;
    assets.add("music.mp3", music);
    const std::string output = assets.folder + "output.raw";
    playInto(output);

    Audio::shared().playMusic("music.mp3", true);
    EXPECT_TRUE(becomesAudible(output));
    Audio::shared().setDevice(nullptr);
}

TEST(Mixer, AnEffectPlayedInTheBackgroundIsHeardAndBadFilesAreReported)
{
    const Assets assets;
    assets.add("beep.wav", BEEP);
    assets.add("broken.wav", "RIFF");
    const std::string output = assets.folder + "output.raw";
    playInto(output);
    Audio& audio = Audio::shared();

    audio.playMusic("absent.mp3", true);
    audio.playEffectOnNewThread("broken.wav");
    // The good sound is requested last, so that hearing it leaves the earlier broken one time to
    // be reported.
    audio.playEffectOnNewThread("beep.wav");
    EXPECT_TRUE(becomesAudible(output));
    EXPECT_THAT(missingAssets(), testing::ElementsAre("sound absent.mp3", "sound broken.wav"));

    // Unloading and closing while the worker is busy.
    for (int i = 0; i < 50; ++i) {
        audio.playEffectOnNewThread("beep.wav");
        audio.unloadEffect("beep.wav");
    }
    // Nothing waits for the loop's requests, so the device is taken away while some may still be
    // under way.
    audio.setDevice(nullptr);
}

TEST(Mixer, WithoutAnOutputTheGameSaysSoInOneLineAndRunsSilent)
{
    const Assets assets;
    assets.add("beep.wav", BEEP);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "none-such", 1);
    testing::internal::CaptureStderr();
    Audio::shared().setDevice(openMixerDevice());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "pipwall: there is no sound output, so the game runs silent\n");
    // Zero stands for no sound started. The file itself exists, so it must not be listed as
    // missing.
    EXPECT_EQ(Audio::shared().playEffect("beep.wav"), 0u);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

} // namespace
} // namespace pipwall
