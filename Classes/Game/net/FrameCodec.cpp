/*
 * Wraps a command and its body into one frame for sending, and rebuilds frames from received
 * chunks. The reader first gathers the fixed-size header, works out the full size from it and then
 * gathers the rest; both stages use fillTo to move bytes out of the chunk. Call take only after
 * read has returned Complete, since it does not check first that a whole frame is there.
 */
#include "Game/net/FrameCodec.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace pipwall {
namespace {

constexpr std::string_view START_MARK = "Start";
constexpr std::string_view END_MARK = "End";

constexpr int INT_SIZE = sizeof(std::int32_t);
/// The start mark and the length.
constexpr std::size_t HEADER_SIZE = START_MARK.size() + INT_SIZE;
/// Past the version, the token and the reserved field, which a client ignores.
constexpr std::size_t NAME_OFFSET = HEADER_SIZE + 3 * INT_SIZE;

/// The length of a frame with an empty name and body.
constexpr int MIN_LENGTH = 5 * INT_SIZE;
constexpr int MAX_LENGTH = 16 * 1024 * 1024;

bool readMark(ZrInputStream& bytes, std::string_view mark)
{
    return std::ranges::all_of(mark, [&](char letter) { return bytes.readChar() == letter; });
}

} // namespace

ZrOutputStream encodeFrame(const std::string& command, const ZrOutputStream& body, int version, int token)
{
    const int bodyLength = static_cast<int>(body.getLength());
    ZrOutputStream frame;
    frame.writeBytes(START_MARK.data(), START_MARK.size());
    // A 10-letter name and a 4-byte body give 20 + 10 + 4 = 34.
    frame.writeInt(MIN_LENGTH + static_cast<int>(command.size()) + bodyLength);
    frame.writeInt(version);
    frame.writeInt(token);
    frame.writeInt(0);
    frame.writeUTF(command);
    frame.writeInt(bodyLength);
    frame.writeBytes(body.getBytes(), body.getLength());
    frame.writeBytes(END_MARK.data(), END_MARK.size());
    return frame;
}

FrameReader::Progress FrameReader::read(ZrInputStream& chunk)
{
    if (_frameSize == 0) {
        if (!fillTo(HEADER_SIZE, chunk))
            return Progress::NeedsMore;
        // A wrong mark becomes length 0, which the range check below refuses.
        const int length = readMark(_bytes, START_MARK) ? _bytes.readInt() : 0;
        if (length < MIN_LENGTH || length > MAX_LENGTH) {
            *this = FrameReader();
            return Progress::BadHeader;
        }
        // A length of 34 makes a frame of 9 + 34 + 3 = 46 bytes.
        _frameSize = HEADER_SIZE + static_cast<std::size_t>(length) + END_MARK.size();
    }
    return fillTo(_frameSize, chunk) ? Progress::Complete : Progress::NeedsMore;
}

std::optional<ReceivedFrame> FrameReader::take()
{
    // Resetting first leaves the reader ready for the next frame even when this one is refused.
    ZrInputStream bytes = std::exchange(*this, FrameReader())._bytes;
    bytes.seek(NAME_OFFSET);

    ReceivedFrame frame{bytes.readUTF(), {}};
    const int bodyLength = bytes.readInt();
    // Exactly the three bytes of the end mark must remain after the body.
    if (bodyLength < 0 || bodyLength != bytes.getRemain() - std::ssize(END_MARK))
        return std::nullopt;
    frame.body.join(bytes, bytes.getIndex(), static_cast<std::size_t>(bodyLength));
    bytes.seek(bytes.getLength() - END_MARK.size());
    if (!readMark(bytes, END_MARK))
        return std::nullopt;
    return frame;
}

bool FrameReader::fillTo(std::size_t size, ZrInputStream& chunk)
{
    // Bytes beyond the wanted size stay in the chunk for the next frame.
    const std::size_t count = std::min(size - _bytes.getLength(), chunk.getLength() - chunk.getIndex());
    _bytes.join(chunk, chunk.getIndex(), count);
    chunk.seek(chunk.getIndex() + count);
    return _bytes.getLength() == size;
}

} // namespace pipwall
