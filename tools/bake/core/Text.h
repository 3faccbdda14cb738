#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

namespace pipwall::bake {

std::string trim(std::string_view text);

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

bool isNumber(std::string_view text);

/// Throws unless the whole text is a number.
double toNumber(std::string_view text);

/// Throws unless the text is exactly `count` numbers, set apart by spaces or commas.
std::vector<double> toNumbers(std::string_view text, size_t count);

/// At most four decimals, and no trailing zeros.
std::string formatNumber(double number);

/// Shell-style matching, with * and ?.
bool matches(const std::string& pattern, const std::string& name);

/// Sixteen hexadecimal digits that stand for the bytes.
std::string contentHash(std::string_view bytes);

/// Throws, with the place and the reason, unless the text is JSON.
Json::Value parseJson(const std::string& text);

std::string formatJson(const Json::Value& value);

} // namespace pipwall::bake
