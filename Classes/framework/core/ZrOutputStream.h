#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pipwall {

/// An append-only byte buffer in the format that ZrInputStream reads.
class ZrOutputStream {
public:
    void writeChar(std::int8_t value);
    void writeShort(std::int16_t value);
    void writeInt(std::int32_t value);
    /// Writes the text up to its first zero byte, after its 32-bit byte count.
    void writeUTF(std::string_view text);
    void writeBytes(const void* bytes, std::size_t count);

    const std::uint8_t* getBytes() const { return _buffer.data(); }
    std::size_t getLength() const { return _buffer.size(); }

    /// Writes the bytes to standard output in hex.
    void print() const;

private:
    void writeBigEndian(std::uint32_t value, int width);

    std::vector<std::uint8_t> _buffer;
};

} // namespace pipwall
