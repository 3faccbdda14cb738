#pragma once

#include <map>
#include <string>
#include <variant>

namespace pipwall {

/// Small preferences that survive a restart. A key that is absent, or holds another type, reads as its default.
/// Until the host has opened a file the values live in memory only. Engine thread only.
class UserDefaults {
public:
    static UserDefaults& shared();

    /// Replaces all values by those of the file; one that is missing or corrupt reads as empty.
    void open(const std::string& path);

    bool getBool(const std::string& key, bool fallback = false) const { return get(key, fallback); }
    int getInt(const std::string& key, int fallback = 0) const { return get(key, fallback); }
    std::string getString(const std::string& key, const std::string& fallback = {}) const { return get(key, fallback); }

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }

    /// Writes the file if anything has changed. A failure is logged, and the next flush tries again.
    void flush();

private:
    using Value = std::variant<bool, int, std::string>;

    template <class T>
    T get(const std::string& key, const T& fallback) const
    {
        const auto entry = _values.find(key);
        const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
    void set(const std::string& key, Value value);

    std::string _path;
    std::map<std::string, Value> _values;
    bool _changed = false;
};

} // namespace pipwall
