#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pipwall {

/// Bytes with a read index. Integers are big-endian; a text is a 32-bit byte count and that many bytes.
///
/// A read that needs more than remains gives 0 or an empty text, consumes the rest and marks the stream as overrun,
/// so a reader may parse a whole body first and ask `checkIsSafeRead` afterwards.
class ZrInputStream {
public:
    static ZrInputStream createWithData(const void* bytes, std::size_t count);

    /// Appends a copy of the bytes and starts reading from the first byte again.
    bool initWithData(const void* bytes, std::size_t count);

    std::uint8_t readChar();
    std::int16_t readShort();
    std::int32_t readInt();
    /// A zero byte ends the result early; the index still moves past the whole text.
    std::string readUTF();

    void seek(std::size_t index) { _index = index; }
    std::size_t getIndex() const { return _index; }
    std::size_t getLength() const { return _buffer.size(); }
    /// Negative when the index lies beyond the end.
    int getRemain() const;
    /// The start of the buffer, wherever the index stands.
    const std::uint8_t* getBytes() const { return _buffer.data(); }

    /// True when the reader has consumed the bytes exactly.
    bool checkIsSafeRead() const { return !_overrun && _index == _buffer.size(); }

    /// Cuts the buffer or pads it with zeros; the index stays.
    void resize(std::size_t count) { _buffer.resize(count); }
    /// Appends `count` bytes of `other`, starting at its byte `from`, or as many of them as it has.
    void join(const ZrInputStream& other, std::size_t from, std::size_t count);
    /// As `join`, but at the read index, so that the new bytes are read next.
    void insert(const ZrInputStream& other, std::size_t from, std::size_t count);

    /// Writes the unread bytes to standard output in hex.
    void print() const;

private:
    std::size_t unread() const;
    bool require(std::size_t count);
    std::uint32_t readBigEndian(std::size_t width);
    void splice(std::size_t at, const ZrInputStream& other, std::size_t from, std::size_t count);

    std::vector<std::uint8_t> _buffer;
    std::size_t _index = 0;
    bool _overrun = false;
};

} // namespace pipwall
