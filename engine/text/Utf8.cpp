/*
 * Converts between UTF-8 bytes and code points. Decoding accepts any bytes and puts a replacement
 * character where they are malformed; encoding does not check its input.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace pipwall {

namespace {

constexpr char32_t REPLACEMENT = 0xfffd;
constexpr char32_t LAST_CODE_POINT = 0x10ffff;

// Also exposes overlong forms: 0x20ac needs 2.
int continuationCount(char32_t code)
{
    return (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
}

// Needs a non-empty text and removes at least one byte, so the decoding loop ends.
char32_t takeCodePoint(std::string_view& text)
{
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return REPLACEMENT;

    // Keeps the lead's payload: 0xe2 has three leading ones, and masking with 0x0f leaves 2. With
    // 0x82 and 0xac this becomes 0x20ac.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return continuationCount(code) != length - 1 || surrogate || code > LAST_CODE_POINT ? REPLACEMENT : code;
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string codes;
    while (!text.empty())
        codes += takeCodePoint(text);
    return codes;
}

std::string encodeUtf8(std::u32string_view text)
{
    constexpr unsigned char LEAD_MARKS[] = {0x00, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t code : text) {
        int rest = continuationCount(code);
        // The shift binds tighter than the bar: 0x20ac gives 0xe0 | 2, then 0x82 and 0xac.
        bytes += static_cast<char>(LEAD_MARKS[rest] | code >> 6 * rest);
        while (rest-- > 0)
            bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3f));
    }
    return bytes;
}

} // namespace pipwall
