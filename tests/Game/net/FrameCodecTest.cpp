/*
 * Checks that frames come out of FrameReader as encodeFrame made them, however the stream is cut,
 * and that damaged ones are refused. readAll() passes all chunks to one reader, so a frame begun
 * in one chunk can be finished in a later one.
 */
#include "../data/ClientFixture.h"

#include "Game/net/FrameCodec.h"

namespace pipwall {
namespace {

using namespace std::string_literals;

Bytes frameOf(const std::string& command, const Fields& body)
{
    return bytesOf(encodeFrame(command, wire(body), 0, 0));
}

Bytes withInt(Bytes frame, std::size_t offset, int value)
{
    return frame.replace(offset, 4, bytesOf(wire({value})));
}

/// "command=body" for each frame that the chunks hold, and "bad" for each that is refused.
Texts readAll(const std::vector<Bytes>& chunks)
{
    FrameReader reader;
    Texts found;
    for (const Bytes& bytes : chunks) {
        ZrInputStream chunk = streamOf(bytes);
        FrameReader::Progress progress;
        // A chunk may hold several frames, so it is read until none is complete. A complete frame
        // can still be refused, and then take() returns nothing.
        while ((progress = reader.read(chunk)) == FrameReader::Progress::Complete) {
            const auto frame = reader.take();
            found.push_back(frame ? frame->command + '=' + bytesOf(frame->body) : "bad");
        }
        if (progress == FrameReader::Progress::BadHeader)
            found.push_back("bad");
    }
    return found;
}

TEST(FrameCodec, FramesSurviveBeingSplitAndJoinedAnywhere)
{
    // The body "End" equals the end mark, so a reader that searched for the mark instead of
    // counting bytes would stop too early.
    const Bytes stream = frameOf("first", {"End"}) + frameOf("", {}) + frameOf("last", {7});
    const Texts expected = {"first=\0\0\0\3End"s, "=", "last=\0\0\0\7"s};
    // When a equals b, the middle chunk is empty, which must change nothing.
    for (std::size_t a = 0; a <= stream.size(); ++a) {
        for (std::size_t b = a; b <= stream.size(); ++b)
            ASSERT_EQ(readAll({stream.substr(0, a), stream.substr(a, b - a), stream.substr(b)}), expected)
                << a << ' ' << b;
    }
}

TEST(FrameCodec, ABadFrameIsRefusedAndTheNextChunkIsReadAfresh)
{
    // Start takes 5 bytes, the length 4 and the next fields 12, which puts the name's length at
    // 21. Its 4 bytes and the 2 of "ab" put the body's length at 27.
    constexpr std::size_t LENGTH = 5, NAME_LENGTH = 21, BODY_LENGTH = 27;
    const Bytes good = frameOf("ab", {7});
    // The fields around an empty name and body take 20 bytes, so a length of 19 is one too few.
    // The body has 4 bytes, which both 3 and 5 contradict.
    const Bytes badFrames[] = {
        "s" + good.substr(1),
        good.substr(0, good.size() - 1) + "x",
        withInt(good, LENGTH, 19),
        withInt(good, LENGTH, -1),
        withInt(good, LENGTH, 16 * 1024 * 1024 + 1),
        withInt(good, NAME_LENGTH, 1000),
        withInt(good, NAME_LENGTH, -1),
        withInt(good, BODY_LENGTH, 5),
        withInt(good, BODY_LENGTH, 3),
        withInt(good, BODY_LENGTH, -3),
    };
    for (const Bytes& bad : badFrames)
        EXPECT_EQ(readAll({bad, good}), (Texts{"bad", "ab=\0\0\0\7"s})) << &bad - badFrames;
}

} // namespace
} // namespace pipwall
