/*
 * Serializes integers and text into one growing byte vector; the order of the write calls alone
 * fixes the layout, since no field names or types are stored.
 */
#include "framework/core/ZrOutputStream.h"

#include "framework/core/ZrInputStream.h"

namespace pipwall {

void ZrOutputStream::writeChar(std::int8_t value)
{
    writeBigEndian(value, 1);
}

void ZrOutputStream::writeShort(std::int16_t value)
{
    writeBigEndian(value, 2);
}

void ZrOutputStream::writeInt(std::int32_t value)
{
    writeBigEndian(value, 4);
}

void ZrOutputStream::writeUTF(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    writeInt(static_cast<std::int32_t>(text.size()));
    writeBytes(text.data(), text.size());
}

void ZrOutputStream::writeBytes(const void* bytes, std::size_t count)
{
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    _buffer.insert(_buffer.end(), first, first + count);
}

void ZrOutputStream::print() const
{
    ZrInputStream::createWithData(getBytes(), getLength()).print();
}

// Negative values arrive converted to unsigned, so -2 written as a short becomes 0xFFFFFFFE here
// and its low two bytes go out as FF FE.
void ZrOutputStream::writeBigEndian(std::uint32_t value, int width)
{
    for (int byte = width - 1; byte >= 0; --byte)
        _buffer.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

} // namespace pipwall
