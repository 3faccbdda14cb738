/*
 * Formats, splits, parses and measures text with a few shared building blocks. Filling
 * placeholders builds each "@n" with ZrFormat and puts the value in with ZrStringReplace; the
 * variant for ints only turns its numbers into texts first. Functions that count or cut characters
 * let `characters` slice the text, with a step function that decides how many bytes one character
 * takes. The slices are views into the caller's text and must not outlive it. Parsed numbers
 * saturate at the limits of an int instead of wrapping.
 */
#include "framework/core/ZrString.h"

#include "framework/platform/ZrDevice.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace pipwall {
namespace {

constexpr std::size_t MAX_PLACEHOLDERS = 10;
constexpr std::size_t CHINESE_CHARACTER_BYTES = 3;

std::string fillPlaceholders(std::string text, const std::vector<std::string>& values, bool stopAtMissing)
{
    for (unsigned n = 1; n <= std::min(values.size(), MAX_PLACEHOLDERS); ++n) {
        if (!ZrStringReplace(text, ZrFormat("@%u", n), values[n - 1]) && stopAtMissing)
            break;
    }
    return text;
}

int clampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Weighs the parts into one comparable number: "1.2.3" gives 1,002,003. Parsing ends at the first
// part that has no digits or no dot after it, and the parts not reached count as 0, so "1.2"
// equals "1.2.0".
long long versionNumber(const std::string& version)
{
    const char* next = version.c_str();
    long long number = 0;
    for (const long long weight : {1'000'000, 1'000, 1}) {
        char* end = nullptr;
        number += clampToInt(std::strtoll(next, &end, 10)) * weight;
        if (end == next || *end != '.')
            break;
        next = end + 1;
    }
    return number;
}

// A byte that starts no character counts as one of its own, so that every walk ends.
std::size_t utf8Step(const char* lead)
{
    return std::max(ZrUTFStringBytes(lead), 1);
}

std::size_t chineseStep(const char* lead)
{
    return ZrIsStartOfChinese(*lead) ? CHINESE_CHARACTER_BYTES : 1;
}

std::vector<std::string_view> characters(std::string_view text, std::size_t (*step)(const char*))
{
    std::vector<std::string_view> result;
    while (!text.empty()) {
        // `substr` cuts the step off at the end of the text, so a truncated last character becomes
        // a shorter piece instead of a read past the end.
        result.push_back(text.substr(0, step(text.data())));
        text.remove_prefix(result.back().size());
    }
    return result;
}

} // namespace

std::string ZrStringFromInteger(int value)
{
    return std::to_string(value);
}

std::string ZrStringByAppending(std::string_view first, std::string_view second)
{
    return std::string(first).append(second);
}

std::string ZrFormat(const char* format, ...)
{
    std::va_list values;
    va_start(values, format);
    // The first pass writes nothing and only measures; a negative length reports a formatting
    // error and leaves the text empty.
    const int length = std::vsnprintf(nullptr, 0, format, values);
    va_end(values);

    std::string text(std::max(length, 0), '\0');
    // The measuring pass has used up the argument list, so it must be started again. The extra
    // byte in the size below is for the terminator, which lands on the string's own.
    va_start(values, format);
    std::vsnprintf(text.data(), text.size() + 1, format, values);
    va_end(values);
    return text;
}

bool ZrStringReplace(std::string& text, std::string_view search, std::string_view replacement)
{
    // An empty search text matches at every position, so the loop below might never end.
    if (search.empty())
        return false;
    bool replaced = false;
    // The search resumes behind the inserted text. Replacing "a" by "aa" in "aba" thus gives
    // "aabaa" and stops, though the replacement contains the search text.
    for (auto at = text.find(search); at != std::string::npos; at = text.find(search, at + replacement.size())) {
        text.replace(at, search.size(), replacement);
        replaced = true;
    }
    return replaced;
}

std::string detail::fillUntilMissing(std::string text, const std::vector<std::string>& values)
{
    return fillPlaceholders(std::move(text), values, true);
}

std::string ZrStringFromFormatWithData(std::string text, const std::vector<int>& values)
{
    std::vector<std::string> texts(values.size());
    std::ranges::transform(values, texts.begin(), ZrStringFromInteger);
    return ZrStringFromFormatWithStrData(std::move(text), texts);
}

std::string ZrStringFromFormatWithStrData(std::string text, const std::vector<std::string>& values)
{
    return fillPlaceholders(std::move(text), values, false);
}

std::vector<std::string> ZrSplit(std::string_view text, std::string_view separator, unsigned maxSplits)
{
    const bool atWhiteSpace = separator.empty();
    std::vector<std::string> pieces;
    while (maxSplits == 0 || pieces.size() < maxSplits) {
        const auto end = atWhiteSpace ? text.find_first_of(" \t\n") : text.find(separator);
        if (end == std::string_view::npos)
            break;
        // At white space, an empty piece is dropped and does not count towards `maxSplits`: "a",
        // two spaces and "b" give just "a" and "b". With a real separator, "a,,b" keeps its empty
        // middle piece.
        if (end > 0 || !atWhiteSpace)
            pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + (atWhiteSpace ? 1 : separator.size()));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ZrEscape(std::string_view text)
{
    std::string escaped;
    // The bytes must be unsigned: a negative char would be widened with its sign, and the byte E4
    // would print as "%ffffffe4" instead of "%e4".
    for (const unsigned char byte : text) {
        if (ZrIsAsciiNumber(byte) || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'))
            escaped += static_cast<char>(byte);
        else
            escaped += ZrFormat("%%%02x", byte);
    }
    return escaped;
}

int ZrLeadingInteger(const std::string& text)
{
    return clampToInt(std::strtoll(text.c_str(), nullptr, 10));
}

int ZrVersionCompare(const std::string& first, const std::string& second)
{
    return clampToInt(versionNumber(first) - versionNumber(second));
}

bool ZrIsAscii(unsigned char byte)
{
    return byte <= 128;
}

bool ZrIsAsciiReadable(unsigned char byte)
{
    return byte >= ' ' && ZrIsAscii(byte);
}

bool ZrIsAsciiNumber(unsigned char byte)
{
    return byte >= '0' && byte <= '9';
}

int ZrUTFStringBytes(const char* lead)
{
    // The leading one bits of a UTF-8 lead byte give the length: E4 is 1110 0100, so three bytes.
    // A single one marks a continuation byte, which starts no character.
    const int ones = std::countl_one(static_cast<unsigned char>(*lead));
    if (ones == 0)
        return 1;
    return ones >= 2 && ones <= 4 ? ones : 0;
}

bool ZrIsStartOfChinese(unsigned char byte)
{
    return byte >= 192 && byte <= 252;
}

float ZrCalcStringLength(std::string_view text)
{
    float length = 0;
    for (const std::string_view character : characters(text, utf8Step)) {
        if (character != "\n")
            length += character.size() == 1 ? 1.0f : 1.5f;
    }
    return length;
}

std::string ZrStrSub(std::string_view text, int from, int to)
{
    const auto all = characters(text, chineseStep);
    std::string part;
    // `from` is included and `to` is not, both counted in characters. Limits outside the text are
    // cut back, so 1 to 9 of a three-character text yields the last two.
    for (int i = std::max(from, 0); i < std::min(to, static_cast<int>(all.size())); ++i)
        part += all[i];
    return part;
}

int ZrStrGetStrLen(std::string_view text)
{
    return static_cast<int>(characters(text, chineseStep).size());
}

int ZrCountStringCanDisplayInWidth(const std::string& text, const std::string& fontName, int fontSize, float widthLimit,
                                   float& width)
{
    std::size_t fitting = 0;
    width = 0;
    for (const std::string_view character : characters(text, utf8Step)) {
        // Measures the whole run up to and including this character, not the character alone.
        // `width` is updated only once the run has proved to fit, so it stays 0 when even the
        // first character is too wide.
        const float measured = ZrMeasureStringWidth(text, fitting + character.size(), fontName, fontSize);
        if (measured >= widthLimit)
            break;
        fitting += character.size();
        width = measured;
    }
    return static_cast<int>(fitting);
}

} // namespace pipwall
