#include "bake/sound/SoundFiles.h"

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace pipwall::bake {
namespace {

constexpr int CHANNELS = 2;
constexpr int SAMPLE_BYTES = 2;
constexpr int MP3_KILOBITS = 160;

std::string littleEndian(long value, int bytes)
{
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>(value >> (8 * i));
    return text;
}

std::string chunk(const char* name, const std::string& body)
{
    return name + littleEndian(static_cast<long>(body.size()), 4) + body;
}

int checked(int result)
{
    if (result < 0)
        throw std::runtime_error("the MP3 encoder failed with " + std::to_string(result));
    return result;
}

} // namespace

std::string encodeWav(const Stereo& sound)
{
    constexpr int PCM = 1;
    const std::string format = littleEndian(PCM, 2) + littleEndian(CHANNELS, 2) + littleEndian(SAMPLE_RATE, 4) +
                               littleEndian(SAMPLE_RATE * CHANNELS * SAMPLE_BYTES, 4) +
                               littleEndian(CHANNELS * SAMPLE_BYTES, 2) + littleEndian(8 * SAMPLE_BYTES, 2);
    std::string samples;
    for (size_t i = 0; i < sound[0].size(); ++i) {
        for (const auto& channel : sound)
            samples += littleEndian(std::lround(channel[i] * 32767), SAMPLE_BYTES);
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

std::string encodeMp3(const Stereo& sound)
{
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), SAMPLE_RATE);
    lame_set_out_samplerate(lame.get(), SAMPLE_RATE);
    lame_set_brate(lame.get(), MP3_KILOBITS);
    lame_set_quality(lame.get(), 5);
    checked(lame_init_params(lame.get()));

    const int length = static_cast<int>(sound[0].size());
    const int room = length * 5 / 4 + 2 * 7200; // the encoder's worst case, and again for the flush
    std::vector<unsigned char> bytes(room);
    int size = checked(
        lame_encode_buffer_ieee_float(lame.get(), sound[0].data(), sound[1].data(), length, bytes.data(), room));
    size += checked(lame_encode_flush(lame.get(), bytes.data() + size, room - size));
    lame_get_lametag_frame(lame.get(), bytes.data(), size); // over the empty first frame
    return {bytes.begin(), bytes.begin() + size};
}

} // namespace pipwall::bake
