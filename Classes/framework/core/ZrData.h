#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct cJSON;

namespace pipwall {

class ZrData;

struct ZrNull {
    bool operator==(const ZrNull&) const = default;
};
using ZrArray = std::vector<ZrData>;
using ZrDict = std::map<std::string, ZrData>;

struct CJsonDeleter {
    void operator()(cJSON* item) const;
};
using CJsonPtr = std::unique_ptr<cJSON, CJsonDeleter>;

/// A JSON value. Asking for another kind than it holds gives that kind's empty value, and a missing element or member
/// is a null, so a reader can walk a reply of any shape and check the kinds at the end.
class ZrData {
public:
    ZrData() = default;
    ZrData(ZrNull) {}
    ZrData(bool value) : _value(value) {}
    ZrData(int value) : _value(static_cast<double>(value)) {}
    ZrData(double value) : _value(value) {}
    ZrData(const char* text) : _value(std::string(text)) {}
    ZrData(std::string text) : _value(std::move(text)) {}
    ZrData(ZrArray array) : _value(std::move(array)) {}
    ZrData(ZrDict dict) : _value(std::move(dict)) {}

    static ZrData fromJSON(const cJSON& item);
    CJsonPtr toJSON() const;

    bool isNull() const { return std::holds_alternative<ZrNull>(_value); }
    bool isBool() const { return std::holds_alternative<bool>(_value); }
    bool isNumber() const { return std::holds_alternative<double>(_value); }
    bool isText() const { return std::holds_alternative<std::string>(_value); }
    bool isArray() const { return std::holds_alternative<ZrArray>(_value); }
    bool isDict() const { return std::holds_alternative<ZrDict>(_value); }

    /// A bool as 0 or 1; a number truncated toward zero, into the range of an int.
    int asInt() const;
    double asNumber() const;
    const std::string& asText() const;
    const ZrArray& asArray() const;
    const ZrDict& asDict() const;

    /// The elements of an array, the members of a dictionary or the bytes of a text.
    std::size_t count() const;
    const ZrData& operator[](std::size_t index) const;
    const ZrData& operator[](const std::string& key) const;

    bool operator==(const ZrData& other) const;

private:
    std::variant<ZrNull, bool, double, std::string, ZrArray, ZrDict> _value;
};

/// The value as formatted JSON text.
std::string zr_json_dump(const ZrData& value);
/// Nothing when the text is not JSON. What follows the first complete value is ignored.
std::optional<ZrData> zr_json_load(const std::string& text);
/// Reads through the engine's search paths; nothing when the file is missing or not JSON.
std::optional<ZrData> zr_json_load_from_file(const std::string& path);

} // namespace pipwall
