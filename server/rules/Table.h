#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace pipwall::server {

/// A value in a JSON table that knows where it stands, so that a fault is reported with its file and path.
/// Every accessor throws std::runtime_error when the value is missing or of another kind.
class Table {
public:
    static Table load(const std::string& file);

    bool has(const std::string& key) const;
    Table operator[](const std::string& key) const;
    Table operator[](int index) const;

    std::vector<Table> elements() const;
    std::map<std::string, Table> members() const;
    /// The members of an object whose keys are decimal ids.
    std::map<int, Table> rows() const;

    int number(int least = 0, int most = INT32_MAX) const;
    std::vector<int> numbers() const;
    std::string text() const;

    void check(bool condition, const std::string& expected) const;

private:
    Table(std::shared_ptr<const Json::Value> value, std::string place);
    Table child(const Json::Value& value, const std::string& step) const;

    std::shared_ptr<const Json::Value> _value; ///< keeps the whole document alive
    std::string _place;
};

} // namespace pipwall::server
