/*
 * Gathers the text helpers that the baking code shares: trimming and splitting, strict number
 * parsing, rounding on output, name patterns, hashing and JSON. Bad input is reported by a
 * `runtime_error`.
 */
#include "bake/core/Text.h"

#include <json/json.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include <fnmatch.h>

namespace pipwall::bake {
namespace {

constexpr std::string_view SPACES = " \t\r\n";

// The whole text must be used up, so spaces or a unit around a number make it fail. `from_chars`
// ignores the locale, but reads "inf" and "nan", which the last test refuses.
std::optional<double> parseNumber(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::string trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(SPACES);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(SPACES) + 1 - first));
}

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (std::string piece = trim(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(std::move(piece));
        // May step past the end, which stops the loop.
        start = end + 1;
    }
    return pieces;
}

bool isNumber(std::string_view text)
{
    return parseNumber(text).has_value();
}

double toNumber(std::string_view text)
{
    if (const auto number = parseNumber(text))
        return *number;
    throw std::runtime_error("'" + std::string(text) + "' is not a number");
}

std::vector<double> toNumbers(std::string_view text, size_t count)
{
    std::vector<double> numbers;
    for (const std::string& piece : split(text, " ,"))
        numbers.push_back(toNumber(piece));
    if (numbers.size() != count)
        throw std::runtime_error("'" + std::string(text) + "' should be " + std::to_string(count) + " numbers");
    return numbers;
}

std::string formatNumber(double number)
{
    if (!std::isfinite(number))
        throw std::runtime_error("a calculation has no finite result");
    char text[64];
    const double rounded = std::round(number * 1e4) / 1e4 + 0.0; // adding 0 turns -0 into 0
    // Without a given precision this writes the shortest digits that read back as the same number,
    // so 2.50004 is rounded to 2.5 and written "2.5".
    return {text, std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed).ptr};
}

bool matches(const std::string& pattern, const std::string& name)
{
    // With no flags set, `*` also matches slashes.
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

// The product wraps at 64 bits by design. `rand` takes its seed and `Drawing::key` its key from
// here, so another hash would change both.
std::string contentHash(std::string_view bytes)
{
    unsigned long long hash = 0xcbf29ce484222325; // FNV-1a
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3;
    // Sixteen digits and the closing zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", hash);
    return text;
}

Json::Value parseJson(const std::string& text)
{
    Json::CharReaderBuilder reader;
    Json::CharReaderBuilder::strictMode(&reader.settings_);
    std::istringstream in(text);
    Json::Value value;
    std::string errors;
    if (!Json::parseFromStream(reader, in, &value, &errors))
        throw std::runtime_error(trim(errors));
    return value;
}

std::string formatJson(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    // An empty indentation puts everything on one line.
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    writer["precision"] = 4;
    writer["precisionType"] = "decimal";
    return Json::writeString(writer, value);
}

} // namespace pipwall::bake
