/*
 * Converts between cJSON trees and `ZrData` by recursion, and reads values leniently. The typed
 * getters return what is held or a shared empty value, and both index operators build on them, so
 * a chain of lookups through a wrong shape ends in a null. `CJsonPtr` owns the root of a tree, so
 * it is freed once it has been converted or printed.
 */
#include "framework/core/ZrData.h"

#include "engine/files/Files.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace pipwall {
namespace {

template <typename T, typename Variant>
const T& heldOrEmpty(const Variant& value)
{
    // Static, so that the returned reference outlives the call.
    static const T empty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

const ZrData& missing()
{
    static const ZrData null;
    return null;
}

struct ToJson {
    cJSON* operator()(ZrNull) const { return cJSON_CreateNull(); }
    cJSON* operator()(bool value) const { return cJSON_CreateBool(value); }
    cJSON* operator()(double value) const { return cJSON_CreateNumber(value); }
    cJSON* operator()(const std::string& text) const { return cJSON_CreateString(text.c_str()); }

    cJSON* operator()(const ZrArray& array) const
    {
        cJSON* item = cJSON_CreateArray();
        // `release` hands each element over to the array, which frees it along with itself.
        for (const ZrData& element : array)
            cJSON_AddItemToArray(item, element.toJSON().release());
        return item;
    }

    cJSON* operator()(const ZrDict& dict) const
    {
        cJSON* item = cJSON_CreateObject();
        for (const auto& [key, member] : dict)
            cJSON_AddItemToObject(item, key.c_str(), member.toJSON().release());
        return item;
    }
};

} // namespace

void CJsonDeleter::operator()(cJSON* item) const
{
    cJSON_Delete(item);
}

ZrData ZrData::fromJSON(const cJSON& item)
{
    if (cJSON_IsBool(&item))
        return cJSON_IsTrue(&item) != 0;
    if (cJSON_IsNumber(&item))
        return item.valuedouble;
    if (cJSON_IsString(&item))
        return item.valuestring;
    if (cJSON_IsArray(&item)) {
        ZrArray array;
        for (const cJSON* child = item.child; child; child = child->next)
            array.push_back(fromJSON(*child));
        return array;
    }
    if (cJSON_IsObject(&item)) {
        ZrDict dict;
        // A repeated key keeps its last value: {"a":1,"a":2} gives 2 for "a".
        for (const cJSON* child = item.child; child; child = child->next)
            dict[child->string] = fromJSON(*child);
        return dict;
    }
    return {};
}

CJsonPtr ZrData::toJSON() const
{
    return CJsonPtr(std::visit(ToJson{}, _value));
}

int ZrData::asInt() const
{
    // Bools need their own case, because `asNumber` gives 0 for them.
    if (isBool())
        return std::get<bool>(_value);
    const double number = asNumber();
    // Converting NaN or a number outside the range of int is undefined, so both are dealt with
    // before the cast: 2.9 gives 2, -2.9 gives -2 and 1e10 gives INT_MAX.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

double ZrData::asNumber() const
{
    return heldOrEmpty<double>(_value);
}

const std::string& ZrData::asText() const
{
    return heldOrEmpty<std::string>(_value);
}

const ZrArray& ZrData::asArray() const
{
    return heldOrEmpty<ZrArray>(_value);
}

const ZrDict& ZrData::asDict() const
{
    return heldOrEmpty<ZrDict>(_value);
}

std::size_t ZrData::count() const
{
    // At most one of the three can be non-empty, so the largest size is that of the held value,
    // and 0 for a null, bool or number.
    return std::max({asArray().size(), asDict().size(), asText().size()});
}

const ZrData& ZrData::operator[](std::size_t index) const
{
    return index < asArray().size() ? asArray()[index] : missing();
}

const ZrData& ZrData::operator[](const std::string& key) const
{
    const auto member = asDict().find(key);
    return member != asDict().end() ? member->second : missing();
}

bool ZrData::operator==(const ZrData& other) const = default;

std::string zr_json_dump(const ZrData& value)
{
    // The printed text belongs to the caller and must go back through `cJSON_free`; a null from a
    // failed print becomes an empty text.
    const std::unique_ptr<char, void (*)(void*)> text(cJSON_Print(value.toJSON().get()), cJSON_free);
    return text ? text.get() : "";
}

std::optional<ZrData> zr_json_load(const std::string& text)
{
    const CJsonPtr root(cJSON_Parse(text.c_str()));
    if (!root)
        return std::nullopt;
    return ZrData::fromJSON(*root);
}

std::optional<ZrData> zr_json_load_from_file(const std::string& path)
{
    const std::optional<std::string> text = Files::shared().read(path);
    return text ? zr_json_load(*text) : std::nullopt;
}

} // namespace pipwall
