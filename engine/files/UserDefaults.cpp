/*
 * Keeps typed preferences in memory and mirrors them to one JSON file. open fills the map, set
 * marks it as changed only when a value really differs, and flush writes it out whole, so nothing
 * reaches the disk before a flush.
 */
#include "engine/files/UserDefaults.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/JsonObject.h"

#include <json/writer.h>

namespace pipwall {

UserDefaults& UserDefaults::shared()
{
    return immortal<UserDefaults>();
}

void UserDefaults::open(const std::string& path)
{
    // Unsaved changes are dropped here, so flush first to keep them.
    _path = path;
    _values.clear();
    _changed = false;

    const Json::Value stored = parseJsonObject(readFile(path).value_or(""));
    for (const std::string& key : stored.getMemberNames()) {
        const Json::Value& value = stored[key];
        if (value.isBool())
            _values[key] = value.asBool();
        else if (value.isInt())
            _values[key] = value.asInt();
        else if (value.isString())
            _values[key] = value.asString();
    }
}

void UserDefaults::set(const std::string& key, Value value)
{
    const auto [entry, isNew] = _values.try_emplace(key, value);
    // Variants of different types are unequal, so replacing true by 1 counts as a change.
    _changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void UserDefaults::flush()
{
    if (!_changed || _path.empty())
        return;

    Json::Value stored(Json::objectValue);
    for (const auto& [key, value] : _values)
        stored[key] = std::visit([](const auto& held) { return Json::Value(held); }, value);
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;
    // The flag is cleared only after a successful write, which is what makes the next flush retry.
    if (writeFileAtomically(_path, Json::writeString(writer, stored) + "\n"))
        _changed = false;
    else
        logLine("cannot save the preferences to " + _path);
}

} // namespace pipwall
