/*
 * Reads integers and texts from a byte buffer that the stream owns. Each read first passes
 * `require`, which either grants the bytes or moves the index to the end and sets the overrun
 * mark. Seeking back does not clear that mark; `initWithData` does. `join` and `insert` differ
 * only in the position they give to `splice`.
 */
#include "framework/core/ZrInputStream.h"

#include <algorithm>
#include <cstdio>

namespace pipwall {

ZrInputStream ZrInputStream::createWithData(const void* bytes, std::size_t count)
{
    ZrInputStream stream;
    stream.initWithData(bytes, count);
    return stream;
}

bool ZrInputStream::initWithData(const void* bytes, std::size_t count)
{
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    _buffer.insert(_buffer.end(), first, first + count);
    _index = 0;
    _overrun = false;
    return true;
}

std::uint8_t ZrInputStream::readChar()
{
    return static_cast<std::uint8_t>(readBigEndian(1));
}

std::int16_t ZrInputStream::readShort()
{
    return static_cast<std::int16_t>(readBigEndian(2));
}

std::int32_t ZrInputStream::readInt()
{
    return static_cast<std::int32_t>(readBigEndian(4));
}

std::string ZrInputStream::readUTF()
{
    // Taken as unsigned, so a length of FF FF FF FF asks for far more than remains and fails
    // instead of turning negative.
    const std::size_t count = readBigEndian(4);
    if (!require(count))
        return {};
    const std::uint8_t* first = _buffer.data() + _index;
    _index += count;
    return {first, std::find(first, first + count, 0)};
}

int ZrInputStream::getRemain() const
{
    return static_cast<int>(_buffer.size() - _index);
}

void ZrInputStream::join(const ZrInputStream& other, std::size_t from, std::size_t count)
{
    splice(_buffer.size(), other, from, count);
}

void ZrInputStream::insert(const ZrInputStream& other, std::size_t from, std::size_t count)
{
    // `seek` and `resize` can leave the index beyond the end, where inserting would be invalid;
    // the bytes are then appended.
    splice(std::min(_index, _buffer.size()), other, from, count);
}

void ZrInputStream::print() const
{
    for (std::size_t i = _index; i < _buffer.size(); ++i)
        std::printf("%02X,", _buffer[i]);
    std::printf("\n");
}

std::size_t ZrInputStream::unread() const
{
    // Without the limit, an index beyond the end would wrap around to a huge count.
    return _buffer.size() - std::min(_index, _buffer.size());
}

bool ZrInputStream::require(std::size_t count)
{
    if (count <= unread())
        return true;
    _index = _buffer.size();
    _overrun = true;
    return false;
}

std::uint32_t ZrInputStream::readBigEndian(std::size_t width)
{
    if (!require(width))
        return 0;
    std::uint32_t value = 0;
    // The bytes 01 02 give 1 * 256 + 2 = 258.
    for (std::size_t i = 0; i < width; ++i)
        value = value << 8 | _buffer[_index++];
    return value;
}

void ZrInputStream::splice(std::size_t at, const ZrInputStream& other, std::size_t from, std::size_t count)
{
    // `from` is limited first, so that the subtraction below cannot wrap: with 10 bytes, `from` 8
    // and `count` 5, two bytes are copied.
    from = std::min(from, other.getLength());
    count = std::min(count, other.getLength() - from);
    // Copied first, because `other` may be this very stream.
    const std::vector<std::uint8_t> bytes(other.getBytes() + from, other.getBytes() + from + count);
    _buffer.insert(_buffer.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin(), bytes.end());
}

} // namespace pipwall
