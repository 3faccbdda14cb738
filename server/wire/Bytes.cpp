/*
 * Turns message fields into values and back. Reader eats its view from the front, and its reads
 * all come down to raw(), which holds the bounds check. Writer appends to one string, and its
 * texts and lists start with a length that goes through the same integer path.
 */
#include "server/wire/Bytes.h"

#include <algorithm>

namespace pipwall::server {

namespace {
constexpr std::size_t INT_SIZE = 4;
}

std::string_view Reader::raw(std::size_t size)
{
    if (size > _rest.size())
        throw WireError("a field runs past the end of the message");
    const std::string_view bytes = _rest.substr(0, size);
    _rest.remove_prefix(size);
    return bytes;
}

int Reader::integer()
{
    std::uint32_t value = 0;
    // The bytes 00 00 01 02 give 258. Taking them as unsigned keeps a byte above 127 from
    // spreading its sign over the higher bits.
    for (const unsigned char byte : raw(INT_SIZE))
        value = value << 8 | byte;
    return static_cast<int>(value);
}

std::string Reader::text()
{
    // A length of -1 becomes 4294967295 here, which raw() refuses.
    return std::string(raw(static_cast<std::uint32_t>(integer())));
}

int Reader::count()
{
    const int length = integer();
    // An element takes at least four bytes, so 12 bytes left allow a count of 3 at most. Checking
    // now stops a false or negative count before a vector is allocated for it.
    if (static_cast<std::uint32_t>(length) > _rest.size() / INT_SIZE)
        throw WireError("a list is longer than the message");
    return length;
}

std::vector<int> Reader::integers()
{
    std::vector<int> list(count());
    for (int& element : list)
        element = integer();
    return list;
}

std::vector<std::pair<int, int>> Reader::pairs()
{
    std::vector<std::pair<int, int>> list(count());
    for (auto& [first, second] : list) {
        // Each pair carries its own length, so it takes 12 bytes, not 8.
        expect(2);
        first = integer();
        second = integer();
    }
    return list;
}

void Reader::expect(int value)
{
    if (integer() != value)
        throw WireError("a fixed field has the wrong value");
}

void Reader::expectEnd() const
{
    if (!atEnd())
        throw WireError("bytes are left over at the end of the message");
}

Writer& Writer::raw(std::string_view bytes)
{
    _bytes += bytes;
    return *this;
}

void Writer::putOne(std::int64_t number)
{
    const auto value = static_cast<std::uint32_t>(std::clamp<std::int64_t>(number, INT32_MIN, INT32_MAX));
    for (const int shift : {24, 16, 8, 0})
        _bytes += static_cast<char>(value >> shift);
}

void Writer::putOne(std::string_view text)
{
    putOne(std::ssize(text));
    raw(text);
}

} // namespace pipwall::server
