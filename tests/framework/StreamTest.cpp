/*
 * Checks the byte format shared by the output and input streams. Numbers are big endian, and a
 * text is a four byte length followed by its bytes. Readers don't report errors one by one: a
 * failed read returns zero or empty text, and checkIsSafeRead() tells at the end whether the whole
 * parse fitted the data.
 */
#include "framework/core/ZrInputStream.h"
#include "framework/core/ZrOutputStream.h"

#include <gmock/gmock.h>

#include <functional>

namespace pipwall {
namespace {

using Bytes = std::vector<std::uint8_t>;

ZrInputStream streamOf(const Bytes& bytes)
{
    return ZrInputStream::createWithData(bytes.data(), bytes.size());
}

template <typename Stream>
Bytes bytesOf(const Stream& stream)
{
    return {stream.getBytes(), stream.getBytes() + stream.getLength()};
}

TEST(Streams, WriteAndReadBigEndian)
{
    ZrOutputStream out;
    out.writeChar(-1);
    out.writeShort(0x1234);
    out.writeInt(-2);
    out.writeUTF("abc");
    out.writeUTF("");
    // Raw bytes get no length in front, unlike texts.
    out.writeBytes("!", 1);
    const Bytes wire = {0xFF, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 3, 'a', 'b', 'c', 0, 0, 0, 0, '!'};
    EXPECT_EQ(bytesOf(out), wire);

    ZrInputStream in = streamOf(wire);
    // Written as -1 but read as 255, because a single byte is read unsigned.
    EXPECT_EQ(in.readChar(), 255);
    EXPECT_EQ(in.readShort(), 0x1234);
    EXPECT_EQ(in.readInt(), -2);
    EXPECT_EQ(in.readUTF(), "abc");
    EXPECT_EQ(in.readUTF(), "");
    EXPECT_EQ(in.getRemain(), 1);
    // Left-over bytes also count as a bad parse, so the answer turns true only when the last byte
    // is read.
    EXPECT_FALSE(in.checkIsSafeRead());
    in.readChar();
    EXPECT_TRUE(in.checkIsSafeRead());
}

TEST(Streams, AZeroByteEndsATextButNotItsField)
{
    // The field is 3 bytes long and is consumed whole; the text ends at the zero, and the b is
    // skipped.
    ZrInputStream in = streamOf({0, 0, 0, 3, 'a', 0, 'b'});
    EXPECT_EQ(in.readUTF(), "a");
    EXPECT_TRUE(in.checkIsSafeRead());
}

TEST(Streams, AReadPastTheEndGivesNothingAndSpoilsTheParse)
{
    // No data, an int cut short, a text shorter than its length, a length with all bits set, and a
    // position beyond the end.
    const std::pair<Bytes, std::function<bool(ZrInputStream&)>> cases[] = {
        {{}, [](auto& in) { return in.readChar() == 0; }},
        {{1, 2, 3}, [](auto& in) { return in.readInt() == 0; }},
        {{0, 0, 0, 2, 'a'}, [](auto& in) { return in.readUTF().empty(); }},
        {{0xFF, 0xFF, 0xFF, 0xFF}, [](auto& in) { return in.readUTF().empty(); }},
        {{1, 2}, [](auto& in) { return in.seek(9), in.readShort() == 0; }},
    };
    for (const auto& [bytes, readsNothing] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        ZrInputStream in = streamOf(bytes);
        EXPECT_TRUE(readsNothing(in));
        EXPECT_FALSE(in.checkIsSafeRead());
    }
}

TEST(Streams, JoinAppendsAndInsertIsReadNext)
{
    const ZrInputStream other = streamOf({10, 11, 12, 13});
    ZrInputStream in = streamOf({1, 2, 3});
    in.readShort();
    // Two bytes are read, so 11 and 12 go in before the 3 and are the next to be read.
    in.insert(other, 1, 2);
    // The count is cut to what is there, so only 13 is appended. An offset past the end appends
    // nothing.
    in.join(other, 3, 100);
    in.join(other, 100, 1);
    EXPECT_EQ(bytesOf(in), (Bytes{1, 2, 11, 12, 3, 13}));
    EXPECT_EQ(in.readChar(), 11);
}

} // namespace
} // namespace pipwall
