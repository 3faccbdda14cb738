/*
 * Reads JSON without failing: an absent member or a value of the wrong kind gives a null view,
 * zero or an empty result, so lookups can be chained unchecked.
 */
#include "Game/data/JsonView.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace pipwall {

JsonView JsonView::operator[](std::string_view name) const
{
    if (!isObject() || name.empty())
        return {};
    const Json::Value* member = _value->find(name.data(), name.data() + name.size());
    return member ? JsonView(*member) : JsonView();
}

JsonView JsonView::operator[](int indexOrId) const
{
    // In a list the number is a position, elsewhere a member name: 7 looks up "7".
    if (isArray())
        return indexOrId < 0 ? JsonView() : JsonView((*_value)[indexOrId]);

    // `digits10` is one short of the longest int, and the sign needs another place.
    char name[std::numeric_limits<int>::digits10 + 2];
    const char* nameEnd = std::to_chars(std::begin(name), std::end(name), indexOrId).ptr;
    return (*this)[std::string_view(name, nameEnd)];
}

int JsonView::asInt() const
{
    using Limits = std::numeric_limits<int>;
    // Casting an out-of-range double is undefined, so 3e9 becomes the largest int. Fractions are
    // cut off.
    return static_cast<int>(std::clamp<double>(asDouble(), Limits::min(), Limits::max()));
}

double JsonView::asDouble() const
{
    // JsonCpp throws when asked for a text's number; here even "12" gives 0.
    return _value->isNumeric() || _value->isBool() ? _value->asDouble() : 0;
}

std::string JsonView::asString() const
{
    return isArray() || isObject() ? std::string() : _value->asString();
}

bool JsonView::contains(int number) const
{
    return std::ranges::any_of(*this, [number](JsonView element) { return element.asInt() == number; });
}

std::vector<std::string> JsonView::names() const
{
    return isObject() ? _value->getMemberNames() : std::vector<std::string>();
}

std::vector<int> JsonView::ids() const
{
    std::vector<int> ids;
    // A name that does not start with a number becomes 0.
    for (const std::string& name : names())
        ids.push_back(std::atoi(name.c_str()));
    std::ranges::sort(ids);
    return ids;
}

} // namespace pipwall
