#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pipwall {

std::string ZrStringFromInteger(int value);
std::string ZrStringByAppending(std::string_view first, std::string_view second);
/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string ZrFormat(const char* format, ...);

/// Replaces every `search` in `text`, never looking into what it has inserted. True when it replaced any.
bool ZrStringReplace(std::string& text, std::string_view search, std::string_view replacement);

namespace detail {
inline std::string placeholderText(int number)
{
    return ZrStringFromInteger(number);
}
inline std::string placeholderText(std::string_view text)
{
    return std::string(text);
}
std::string fillUntilMissing(std::string text, const std::vector<std::string>& values);
} // namespace detail

/// Fills "@1" to "@10" with the values (texts or ints), in that order, and stops at the first placeholder that the
/// text lacks: `ZrStringFromFormat("@1 of @2", 3, name)`.
template <typename... Values>
std::string ZrStringFromFormat(std::string text, const Values&... values)
{
    return detail::fillUntilMissing(std::move(text), {detail::placeholderText(values)...});
}
/// As ZrStringFromFormat, but a missing placeholder does not stop the filling.
std::string ZrStringFromFormatWithData(std::string text, const std::vector<int>& values);
std::string ZrStringFromFormatWithStrData(std::string text, const std::vector<std::string>& values);

/// The pieces between the separators; the rest, even an empty one, always comes last. `maxSplits` 0 is no limit.
/// An empty separator splits at runs of white space.
std::vector<std::string> ZrSplit(std::string_view text, std::string_view separator, unsigned maxSplits = 0);

/// Percent-encodes everything but ASCII letters and digits, for the query of an address.
std::string ZrEscape(std::string_view text);

/// The decimal number that the text starts with, after white space and a sign, limited to the range of an int;
/// 0 when there is none.
int ZrLeadingInteger(const std::string& text);

/// Compares two "major.minor.patch" texts; positive when the first is newer.
int ZrVersionCompare(const std::string& first, const std::string& second);

bool ZrIsAscii(unsigned char byte);
bool ZrIsAsciiReadable(unsigned char byte);
bool ZrIsAsciiNumber(unsigned char byte);

/// The byte count of the UTF-8 character that starts at `lead`, or 0 when no character can start there.
int ZrUTFStringBytes(const char* lead);
bool ZrIsStartOfChinese(unsigned char byte);
/// How long a text looks: 1 for a one-byte character, 1.5 for any other, 0 for a line break.
float ZrCalcStringLength(std::string_view text);

/// These two take every multi-byte character to be three bytes long, as the Chinese ones are.
std::string ZrStrSub(std::string_view text, int from, int to);
int ZrStrGetStrLen(std::string_view text);

/// The byte count of the longest run of whole characters from the start that stays narrower than `widthLimit`, as
/// the platform measures it; `width` receives that run's width.
int ZrCountStringCanDisplayInWidth(const std::string& text, const std::string& fontName, int fontSize, float widthLimit,
                                   float& width);

} // namespace pipwall
