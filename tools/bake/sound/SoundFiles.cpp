#include "bake/sound/SoundFiles.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace pipwall::bake {
namespace {

constexpr int CHANNELS = 2;
constexpr int SAMPLE_BYTES = 2;
constexpr int MP3_KILOBITS = 160;
constexpr size_t LOOP_OVERLAP = 2304; // two frames, more than the encoder looks at around a sample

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

uint16_t crc16(const unsigned char* bytes, size_t size)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xa001 : crc >> 1;
    }
    return crc;
}

/// Adds to the samples that the header in the first frame tells a decoder to drop at each end.
void dropMore(unsigned char* frame, size_t size, int atStart, int atEnd)
{
    // From the header's name: the encoder's own part, in it the two counts, and its checksum of the frame up to there.
    constexpr size_t ENCODER = 120, TRIM = ENCODER + 21, CHECKSUM = ENCODER + 34;
    const std::string_view head(reinterpret_cast<const char*>(frame), std::min<size_t>(size, 64));
    const size_t tag = head.find("Info");
    if (tag == head.npos || tag + CHECKSUM + 2 > size || std::memcmp(frame + tag + ENCODER, "LAME", 4) != 0)
        throw std::runtime_error("the MP3 encoder wrote no header");
    unsigned char* trim = frame + tag + TRIM; // twelve bits each
    const int start = (trim[0] << 4 | trim[1] >> 4) + atStart;
    const int finish = ((trim[1] & 0xf) << 8 | trim[2]) + atEnd;
    if (start > 0xfff || finish > 0xfff)
        throw std::runtime_error("the MP3 header cannot drop so much");
    trim[0] = static_cast<unsigned char>(start >> 4);
    trim[1] = static_cast<unsigned char>(start << 4 | finish >> 8);
    trim[2] = static_cast<unsigned char>(finish);
    const uint16_t sum = crc16(frame, tag + CHECKSUM);
    frame[tag + CHECKSUM] = static_cast<unsigned char>(sum >> 8);
    frame[tag + CHECKSUM + 1] = static_cast<unsigned char>(sum);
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

std::string encodeMp3(const Stereo& loop)
{
    // An edge that the encoder sees as silence comes out with noise of its own, which would tick at each repeat. So
    // the end of the loop is encoded once more before its start, and its start after its end, and dropped again.
    const size_t overlap = std::min(LOOP_OVERLAP, loop[0].size());
    Stereo sound;
    for (size_t i = 0; i < sound.size(); ++i) {
        sound[i].assign(loop[i].end() - overlap, loop[i].end());
        sound[i].insert(sound[i].end(), loop[i].begin(), loop[i].end());
        sound[i].insert(sound[i].end(), loop[i].begin(), loop[i].begin() + overlap);
    }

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
    const size_t header = lame_get_lametag_frame(lame.get(), bytes.data(), size); // over the empty first frame
    dropMore(bytes.data(), header, overlap, overlap);
    return {bytes.begin(), bytes.begin() + size};
}

} // namespace pipwall::bake
