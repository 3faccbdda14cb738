/*
 * Works out short expressions held as text, either alone or inside longer texts. `evaluate` gives
 * a `Parser` one view, which is eaten from the left: `choice` calls `operation`, which calls
 * `operand`, and brackets and arguments lead back to `choice`. Values pass between these steps as
 * strings, and names are looked up from the inner `Scope` outwards. Arithmetic results go through
 * `formatNumber` at every step, so `1 / 3 * 3` becomes 0.3333 and then 0.9999.
 */
#include "bake/art/Expression.h"

#include "bake/art/Functions.h"
#include "bake/core/Text.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace pipwall::bake {
namespace {

using Value = const std::string&;

struct Operator {
    std::string_view symbol;
    int precedence;
    // Both operands are already worked out when this runs, so "or" and "and" do not spare their
    // right side from errors. A truth value comes back as 1 or 0. Equality compares texts, yet
    // `2.0 == 2` holds, because `word` has rewritten both literals as "2".
    double (*apply)(Value, Value);
};

// A symbol comes before any that it starts with.
const Operator OPERATORS[] = {
    {"or", 1, [](Value a, Value b) -> double { return isTrue(a) || isTrue(b); }},
    {"and", 2, [](Value a, Value b) -> double { return isTrue(a) && isTrue(b); }},
    {"==", 3, [](Value a, Value b) -> double { return a == b; }},
    {"!=", 3, [](Value a, Value b) -> double { return a != b; }},
    {"<=", 3, [](Value a, Value b) -> double { return toNumber(a) <= toNumber(b); }},
    {">=", 3, [](Value a, Value b) -> double { return toNumber(a) >= toNumber(b); }},
    {"<", 3, [](Value a, Value b) -> double { return toNumber(a) < toNumber(b); }},
    {">", 3, [](Value a, Value b) -> double { return toNumber(a) > toNumber(b); }},
    {"+", 4, [](Value a, Value b) { return toNumber(a) + toNumber(b); }},
    {"-", 4, [](Value a, Value b) { return toNumber(a) - toNumber(b); }},
    {"*", 5, [](Value a, Value b) { return toNumber(a) * toNumber(b); }},
    {"/", 5, [](Value a, Value b) { return toNumber(a) / toNumber(b); }},
    {"%", 5, [](Value a, Value b) { return std::fmod(toNumber(a), toNumber(b)); }},
};

class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : _rest(text), _scope(scope) {}

    std::string whole()
    {
        // `choice` stops at the first thing it cannot use, so anything left over is an error: in
        // `1 2` the 2 is unexpected.
        std::string value = choice();
        if (!trim(_rest).empty())
            throw std::runtime_error("unexpected '" + trim(_rest) + "'");
        return value;
    }

private:
    // Skips spaces even when the token does not follow. `operand` and `word` rely on this to start
    // at a visible character.
    bool accept(std::string_view token)
    {
        takeWhile([](unsigned char c) { return std::isspace(c); });
        if (!_rest.starts_with(token))
            return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token)
    {
        if (!accept(token))
            throw std::runtime_error("'" + std::string(token) + "' is missing");
    }

    template <typename Predicate>
    std::string takeWhile(Predicate belongs)
    {
        size_t length = 0;
        while (length < _rest.size() && belongs(_rest[length]))
            ++length;
        const std::string taken(_rest.substr(0, length));
        _rest.remove_prefix(length);
        return taken;
    }

    // Both branches are parsed and worked out before one is chosen, so an undefined name in the
    // branch not taken still throws. The recursion groups `a ? b : c ? d : e` from the right.
    std::string choice()
    {
        const std::string condition = operation(1);
        if (!accept("?"))
            return condition;
        const std::string yes = choice();
        expect(":");
        const std::string no = choice();
        return isTrue(condition) ? yes : no;
    }

    const Operator* acceptOperator(int precedence)
    {
        for (const Operator& candidate : OPERATORS)
            if (candidate.precedence >= precedence && accept(candidate.symbol))
                return &candidate;
        return nullptr;
    }

    // Climbs by precedence. The right side takes only operators that bind more tightly, so equal
    // ones group from the left: in `10 - 3 - 2` the first right side is just 3, which gives 7, and
    // the loop then takes 2 away to leave 5.
    std::string operation(int precedence)
    {
        std::string value = operand();
        while (const Operator* next = acceptOperator(precedence))
            value = formatNumber(next->apply(value, operation(next->precedence + 1)));
        return value;
    }

    // Signs apply to a single operand, so they bind before any two-sided operator: `!a == b`
    // compares the negation of `a` with `b`.
    std::string operand()
    {
        if (accept("-"))
            return formatNumber(-toNumber(operand()));
        if (accept("!"))
            return isTrue(operand()) ? "0" : "1";
        // Braces group just as parentheses do, because `evaluateAttribute` passes a whole function
        // call here with any braces still in it.
        for (const auto& [open, close] : {std::pair{"(", ")"}, {"{", "}"}}) {
            if (accept(open)) {
                std::string value = choice();
                expect(close);
                return value;
            }
        }
        if (accept("'")) {
            // Spaces within the quotes are kept, and there is no escape for a quote.
            std::string text = takeWhile([](char c) { return c != '\''; });
            expect("'");
            return text;
        }
        return word();
    }

    // The order of the tests matters: a number is normalised first, a colour is returned as
    // written, a name before "(" is a function, and only then is the scope asked.
    std::string word()
    {
        const std::string word =
            takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        if (isNumber(word))
            return formatNumber(toNumber(word));
        if (word.starts_with('#'))
            return word;
        if (accept("("))
            return callFunction(word, arguments());
        if (const std::string* value = _scope.find(word))
            return *value;
        throw std::runtime_error(word.empty() ? "a value is missing" : "'" + word + "' is not defined");
    }

    // At least one argument is required, since `choice` throws when it meets ")" at once.
    std::vector<std::string> arguments()
    {
        std::vector<std::string> values;
        do
            values.push_back(choice());
        while (accept(","));
        expect(")");
        return values;
    }

    std::string_view _rest;
    const Scope& _scope;
};

} // namespace

// An inner value hides an outer one of the same name. The pointer leads into the scope's own map,
// and null means that no scope has the name.
const std::string* Scope::find(const std::string& name) const
{
    if (const auto found = values.find(name); found != values.end())
        return &found->second;
    return outer ? outer->find(name) : nullptr;
}

std::string evaluate(std::string_view expression, const Scope& scope)
{
    try {
        return Parser(expression, scope).whole();
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error(std::string(fault.what()) + " in {" + std::string(expression) + "}");
    }
}

bool isTrue(const std::string& value)
{
    return !value.empty() && value != "0";
}

// An expression ends at the first "}", so it cannot hold braces itself. For `a{1+1}b` the loop
// adds "a" and "2", and "b" follows at the end. Values put in are not searched again.
std::string interpolate(std::string_view text, const Scope& scope)
{
    std::string result;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == text.npos)
            throw std::runtime_error("'}' is missing in '" + std::string(text) + "'");
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 1, close - open - 1), scope);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::string evaluateAttribute(const std::string& text, const Scope& scope)
{
    // The name is checked so that texts such as `rotate(45)`, which are not calls to these
    // functions, stay as they are.
    if (text.ends_with(')') && isFunction(text.substr(0, text.find('('))))
        return evaluate(text, scope);
    // Only a colour is replaced by its bare name; a text that happens to match a number's name
    // stays literal.
    if (const std::string* value = scope.find(text); value && value->starts_with('#'))
        return *value;
    return interpolate(text, scope);
}

} // namespace pipwall::bake
