/*
 * Bakes short scores, decodes the files with SDL_mixer and measures length, pitch, loudness and
 * the join between end and start. The fixture opens a silent device, whose format decides how the
 * decoder delivers its samples. The last test applies the same measurements to the sounds in the
 * assets folder.
 */
#include "Workshop.h"

#include "bake/core/SourceError.h"
#include "bake/sound/Synth.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace pipwall::bake {
namespace {

using Samples = std::vector<double>;

constexpr const char* WHISTLE = "instrument whistle\n sine release=.2\n";

class SoundTest : public Workshop {
protected:
    SoundTest()
    {
        // The dummy driver needs no sound hardware. Decoded chunks are converted to the format of
        // the open device, 16-bit stereo, and listen depends on that.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_EQ(Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0);
    }
    ~SoundTest() override
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    /// The left channel, as the game's own decoder hears it.
    static Samples listen(const Path& file)
    {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!chunk)
            throw std::runtime_error("cannot decode " + file.string());
        // A stereo frame takes 2 * 2 = 4 bytes. The left channel is every second value, scaled to
        // the range -1 to 1.
        Samples samples(chunk->alen / 4);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = reinterpret_cast<const Sint16*>(chunk->abuf)[2 * i] / 32768.0;
        return samples;
    }

    // The projection picks the sample furthest from zero but returns it with its sign, hence the
    // outer abs. The samples must not be empty.
    static double peak(const Samples& samples)
    {
        return std::abs(std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); }));
    }

    // Counts upward zero crossings, one per wave, and divides by the time. Each step also reads
    // the next sample, so the span must stop short of the end.
    static double hertzDuring(const Samples& samples, double from, double to)
    {
        int rises = 0;
        for (auto i = static_cast<size_t>(from * SAMPLE_RATE); i < to * SAMPLE_RATE; ++i)
            rises += samples[i] < 0 && samples[i + 1] >= 0;
        return rises / (to - from);
    }
};

TEST_F(SoundTest, MusicIsInTuneAndExactlyAsLongAsItsBars)
{
    write("sounds/a.score", WHISTLE + std::string("music tune tempo=120 level=.4: Am | C\n whistle: A4 - | 5 -"));
    run();
    const Samples tune = listen(folders.assets / "sound/tune.mp3");
    // Two bars of four beats at 120 beats a minute last 8 * 0.5 = 4 seconds. The fifth of the C
    // chord is G, 392 Hz, and each pitch is measured in the middle of its note.
    ASSERT_EQ(tune.size(), 4u * SAMPLE_RATE);
    EXPECT_NEAR(hertzDuring(tune, 0.5, 1.5), 440, 1.5);
    EXPECT_NEAR(hertzDuring(tune, 2.5, 3.5), 392, 1.5);
    EXPECT_NEAR(peak(tune), 0.4, 0.04);
}

TEST_F(SoundTest, MusicFlowsOnAcrossItsSeam)
{
    // The note rings on past the end, so the wave runs through the seam unbroken.
    write("sounds/a.score",
          WHISTLE + std::string("music hum tempo=120 level=.4: Am | Am\n whistle: . . A4 - | - - - -"));
    run();
    const Samples hum = listen(folders.assets / "sound/hum.mp3");
    const size_t length = hum.size();
    // The second difference of three neighbouring samples: small on a smooth wave, large at a
    // jump. The indices wrap round, so it can be taken across the seam.
    const auto bendAt = [&](size_t i) {
        return std::abs(hum[(i + 2) % length] - 2 * hum[(i + 1) % length] + hum[i % length]);
    };
    double held = 0, seam = 0;
    // The note is held steadily during this second, which gives the bend of an undisturbed wave to
    // compare the seam with.
    for (size_t i = 2 * SAMPLE_RATE; i < 3 * SAMPLE_RATE; ++i)
        held = std::max(held, bendAt(i));
    for (size_t i = length - 1000; i < length + 1000; ++i)
        seam = std::max(seam, bendAt(i));
    EXPECT_LT(seam, 1.2 * held);
}

TEST_F(SoundTest, ABadScoreIsNamedWithItsLine)
{
    // The instrument takes two lines and the effect's heading one, so each faulty line is the
    // fourth.
    for (const char* line : {"whistle step=.1: H4", "whistle: A4", "kazoo step=.1: A4", "whistle stop=1: A4"}) {
        write("sounds/a.score", WHISTLE + std::string("effect beep\n") + line);
        EXPECT_THAT([&] { run(); }, testing::ThrowsMessage<SourceError>(testing::HasSubstr("a.score:4"))) << line;
    }
}

TEST_F(SoundTest, NoShippedSoundClipsOrClicks)
{
    const auto files = listFiles(ASSETS_DIR "/sound");
    // Without this, an empty folder would pass, as the loop would check nothing.
    ASSERT_FALSE(files.empty());
    for (const Path& file : files) {
        SCOPED_TRACE(file);
        const Samples samples = listen(file);
        EXPECT_LT(peak(samples), 0.7);
        // Where music starts over, and where an effect meets silence.
        EXPECT_NEAR(samples.front(), samples.back(), file.extension() == ".mp3" ? 0.02 : 0.002);
    }
}

} // namespace
} // namespace pipwall::bake
