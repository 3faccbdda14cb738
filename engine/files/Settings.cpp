/*
 * Holds settings as a flat map from dotted keys to strings. Each file is parsed whole and then
 * flattened over the map, so later files win key by key and keys they don't mention survive.
 */
#include "engine/files/Settings.h"

#include "engine/files/Files.h"
#include "engine/files/JsonFile.h"

#include <stdexcept>

namespace pipwall {

namespace {

// Array elements are named by their index: {"a": {"b": [7, true]}} gives "a.b.0" = "7" and "a.b.1"
// = "true". An empty object or array leaves no entry.
void flatten(const Json::Value& tree, const std::string& prefix, std::map<std::string, std::string>& values)
{
    for (auto member = tree.begin(); member != tree.end(); ++member) {
        const std::string key = prefix + member.key().asString();
        if (member->isObject() || member->isArray())
            flatten(*member, key + ".", values);
        else
            values[key] = member->asString();
    }
}

} // namespace

Settings& Settings::shared()
{
    static Settings settings = [] {
        Settings defaults;
        // If this throws, the static stays uninitialised and the next call tries again.
        defaults.overrideFrom(Files::shared().packagePath() + FILE_NAME);
        return defaults;
    }();
    return settings;
}

void Settings::overrideFrom(const std::string& path)
{
    const auto text = readFile(path);
    if (!text)
        return;
    const auto root = parseJsonObject(*text);
    if (!root)
        throw std::runtime_error(path + " is not a JSON object");
    flatten(*root, "", _values);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const
{
    const auto entry = _values.find(key);
    return entry == _values.end() ? fallback : entry->second;
}

} // namespace pipwall
