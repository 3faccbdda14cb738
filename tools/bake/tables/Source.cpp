/*
 * Looks up required values in JSON and builds lists and whole numbers for the tables. `number` and
 * `list` go through `member`, so a missing key gives the same message everywhere. The references
 * returned point into the object passed in, which must outlive them.
 */
#include "Source.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace pipwall::bake::tables {

const Json::Value& member(const Json::Value& object, const std::string& key)
{
    // The type is tested first because `isMember` may not be asked of a list or a number.
    if (!object.isObject() || !object.isMember(key))
        throw std::runtime_error('"' + key + "\" is missing");
    return object[key];
}

double number(const Json::Value& object, const std::string& key)
{
    const Json::Value& value = member(object, key);
    if (!value.isNumeric())
        throw std::runtime_error('"' + key + "\" must be a number");
    return value.asDouble();
}

const Json::Value& list(const Json::Value& object, const std::string& key, Json::ArrayIndex size)
{
    const Json::Value& value = member(object, key);
    if (!value.isArray() || value.size() != size)
        throw std::runtime_error('"' + key + "\" must be a list of " + std::to_string(size));
    return value;
}

Json::Value makeList(std::initializer_list<Json::Value> entries)
{
    Json::Value result(Json::arrayValue);
    for (const Json::Value& entry : entries)
        result.append(entry);
    return result;
}

int rounded(double value)
{
    // The test is negated so that NaN, which fails every comparison, throws too. Halves round away
    // from zero: 2.5 gives 3.
    if (!(std::abs(value) < std::numeric_limits<int>::max()))
        throw std::runtime_error("a value comes out as " + std::to_string(value) + ", which is out of range");
    return static_cast<int>(std::lround(value));
}

} // namespace pipwall::bake::tables
