#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pipwall::bake {

/// Named values. Every value is a text, read as a number or a colour where one is needed.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string> values = {};

    const std::string* find(const std::string& name) const;
};

/// Works out an expression such as `w / 2 + 10` or `dark(fire, 0.2)`; throws on a malformed one.
std::string evaluate(std::string_view expression, const Scope& scope);

/// Everything but "" and "0" is true.
bool isTrue(const std::string& value);

/// Replaces each `{expression}` in the text.
std::string interpolate(std::string_view text, const Scope& scope);

/// As `interpolate`, but a function call or the name of a colour needs no braces when it is the whole text.
std::string evaluateAttribute(const std::string& text, const Scope& scope);

} // namespace pipwall::bake
