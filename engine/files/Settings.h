#pragma once

#include <map>
#include <string>

namespace pipwall {

/// What differs between installations: addresses, ids and keys. The packaged "settings.json" holds the defaults and is
/// read on first use. Nested members are named with dots ("adPositions.revive", "textureKey.0").
/// Changed only before the game starts; from then on any thread may read.
class Settings {
public:
    static constexpr const char* FILE_NAME = "settings.json";

    static Settings& shared();

    /// Lays a file over the present values; a file that does not exist changes nothing.
    /// Throws std::runtime_error, with a line for the user, if the file is not a JSON object.
    void overrideFrom(const std::string& path);

    bool has(const std::string& key) const { return _values.contains(key); }
    /// Numbers and booleans read as their JSON text.
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    void setString(const std::string& key, const std::string& value) { _values[key] = value; }

private:
    Settings() = default;

    std::map<std::string, std::string> _values;
};

} // namespace pipwall
