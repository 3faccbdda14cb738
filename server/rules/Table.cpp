/*
 * Wraps jsoncpp values so that each read is checked and each failure names the spot. `load` parses
 * a file into a shared document, and every step down goes through `child`, which extends the path
 * and keeps that document alive. The accessors test the kind of value before they touch it and
 * report through `check`.
 */
#include "server/rules/Table.h"

#include <json/reader.h>

#include <charconv>
#include <fstream>

namespace pipwall::server {

Table::Table(std::shared_ptr<const Json::Value> value, std::string place)
    : _value(std::move(value)), _place(std::move(place))
{
}

Table Table::load(const std::string& file)
{
    std::ifstream stream(file);
    auto root = std::make_shared<Json::Value>();
    // An unopened stream fails the first test, so the parser is not run on it; `is_open` then
    // tells the two failures apart.
    if (!stream || !Json::parseFromStream(Json::CharReaderBuilder(), stream, root.get(), nullptr))
        throw std::runtime_error("the table " + file + (stream.is_open() ? " is not JSON" : " cannot be read"));
    return {std::move(root), file + ":"};
}

// Answers false for a value that is no object instead of throwing, so optional keys can be probed
// on anything.
bool Table::has(const std::string& key) const
{
    return _value->isObject() && _value->isMember(key);
}

Table Table::operator[](const std::string& key) const
{
    check(has(key), "an object with \"" + key + "\"");
    return child((*_value)[key], key);
}

Table Table::operator[](int index) const
{
    check(_value->isArray() && _value->isValidIndex(index), "a list with an element " + std::to_string(index));
    return child((*_value)[index], std::to_string(index));
}

std::vector<Table> Table::elements() const
{
    check(_value->isArray(), "a list");
    std::vector<Table> elements;
    for (const Json::Value& element : *_value)
        elements.push_back(child(element, std::to_string(elements.size())));
    return elements;
}

std::map<std::string, Table> Table::members() const
{
    check(_value->isObject(), "an object");
    std::map<std::string, Table> members;
    for (const std::string& key : _value->getMemberNames())
        members.emplace(key, child((*_value)[key], key));
    return members;
}

// `members` sorts keys as text, with "10" before "9"; the int keys here restore numeric order. A
// key that does not start with a number or does not fit an int throws.
std::map<int, Table> Table::rows() const
{
    std::map<int, Table> rows;
    for (const auto& [key, row] : members()) {
        int id = 0;
        row.check(std::from_chars(key.data(), key.data() + key.size(), id).ec == std::errc(), "keyed by a number");
        rows.emplace(id, row);
    }
    return rows;
}

int Table::number(int least, int most) const
{
    // `isInt` comes first, because `asInt` throws jsoncpp's own exception for a value that does
    // not fit. The message is built only on failure.
    if (!_value->isInt() || _value->asInt() < least || _value->asInt() > most)
        check(false, "a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    return _value->asInt();
}

std::vector<int> Table::numbers() const
{
    std::vector<int> numbers;
    for (const Table& element : elements())
        numbers.push_back(element.number());
    return numbers;
}

std::string Table::text() const
{
    check(_value->isString(), "a text");
    return _value->asString();
}

// The path makes the message: the "gold" of row 3 in a.json reads "a.json:/3/gold must be ...".
void Table::check(bool condition, const std::string& expected) const
{
    if (!condition)
        throw std::runtime_error(_place + " must be " + expected);
}

Table Table::child(const Json::Value& value, const std::string& step) const
{
    // The inner braces build an aliasing shared_ptr: it points at the nested value but shares
    // ownership of the whole document.
    return {{_value, &value}, _place + "/" + step};
}

} // namespace pipwall::server
