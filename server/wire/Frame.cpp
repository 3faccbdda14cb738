/*
 * Packs a command and a body between two marks, with the content's length after the first, and
 * unpacks them from a buffered stream. next() removes nothing until a whole frame has been
 * checked, so a caller feeds bytes and calls it until it returns nothing.
 */
#include "server/wire/Frame.h"

#include "server/wire/Bytes.h"

namespace pipwall::server {

namespace {

constexpr std::string_view START_MARK = "Start";
constexpr std::string_view END_MARK = "End";
constexpr std::size_t HEADER_SIZE = START_MARK.size() + 4;
/// Version, token and a reserved field: written as zeros, and not looked at.
constexpr std::size_t UNUSED_FIELDS_SIZE = 12;

Frame decodeContent(std::string_view content)
{
    Reader reader(content);
    reader.raw(UNUSED_FIELDS_SIZE);
    // Braces fix the order of evaluation from left to right, so the command is read before the
    // body.
    Frame frame{reader.text(), reader.text()};
    reader.expectEnd();
    return frame;
}

} // namespace

std::string encodeFrame(const Frame& frame)
{
    Writer content;
    content.raw(std::string(UNUSED_FIELDS_SIZE, '\0')).put(frame.command, frame.body);
    // Command "ab" with an empty body has 12 + 6 + 4 = 22 bytes of content, and 9 + 22 + 3 = 34 in
    // all.
    return Writer().raw(START_MARK).put(content.bytes()).raw(END_MARK).bytes();
}

std::optional<Frame> FrameDecoder::next()
{
    if (_pending.size() < HEADER_SIZE)
        return std::nullopt;

    Reader reader(_pending);
    if (reader.raw(START_MARK.size()) != START_MARK)
        throw WireError("a frame lacks its start mark");
    const int length = reader.integer();
    // Checked before waiting for the rest, so that an excessive length is not buffered for and a
    // negative one never reaches the size sum.
    if (length < 0 || length > MAX_FRAME_LENGTH)
        throw WireError("a frame announces an impossible length");
    const std::size_t size = HEADER_SIZE + length + END_MARK.size();
    if (_pending.size() < size)
        return std::nullopt;

    Frame frame = decodeContent(reader.raw(length));
    if (reader.raw(END_MARK.size()) != END_MARK)
        throw WireError("a frame lacks its end mark");
    _pending.erase(0, size);
    return frame;
}

} // namespace pipwall::server
