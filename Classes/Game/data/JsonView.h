#pragma once

#include <json/value.h>

#include <string>
#include <string_view>
#include <vector>

namespace pipwall {

/// A read-only look at a JSON value that never throws, inserts or allocates on a lookup. Whatever is absent or of
/// another shape reads as null, 0, false or the empty text, so lookups chain freely:
///
///     const int cost = configCfg["diamondsConvertGold"][row][0].asInt();
///     for (JsonView master : model->masters) ...
///
/// Pass it by value. Like a string_view it owns nothing: to keep a value that may change or go, copy it into a
/// JsonTree.
class JsonView {
public:
    /// Walks a list's elements, or an object's members in the text order of their names.
    class Iterator {
    public:
        using value_type = JsonView;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Json::ValueConstIterator position) : _position(position) {}

        JsonView operator*() const { return *_position; }
        bool operator==(const Iterator& other) const { return _position == other._position; }
        Iterator& operator++()
        {
            ++_position;
            return *this;
        }
        Iterator operator++(int) { return Iterator(_position++); }

    private:
        Json::ValueConstIterator _position;
    };

    JsonView() : _value(&Json::Value::nullSingleton()) {}
    JsonView(const Json::Value& value) : _value(&value) {}

    JsonView operator[](std::string_view name) const;
    /// A list's element, or the member of an object whose name is that number in decimal.
    JsonView operator[](int indexOrId) const;

    /// Fractions are cut towards zero, and numbers beyond an int to its limits.
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    bool asBool() const { return asDouble() != 0; }
    /// A number reads as its decimal text.
    std::string asString() const;

    bool isNull() const { return _value->isNull(); }
    bool isArray() const { return _value->isArray(); }
    bool isObject() const { return _value->isObject(); }

    /// The number of elements or members.
    int size() const { return static_cast<int>(_value->size()); }
    bool empty() const { return size() == 0; }
    /// Whether one of the elements is that number.
    bool contains(int number) const;
    /// An object's member names in text order.
    std::vector<std::string> names() const;
    /// An object's member names read as numbers, ascending.
    std::vector<int> ids() const;

    Iterator begin() const { return Iterator(_value->begin()); }
    Iterator end() const { return Iterator(_value->end()); }

    /// The value itself, to copy or append. Its own readers throw.
    const Json::Value& value() const { return *_value; }

private:
    const Json::Value* _value;
};

} // namespace pipwall
