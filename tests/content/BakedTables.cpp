/*
 * Loads JSON files from the assets folder on first use and keeps them for the whole test run, so
 * that tests can look up tables and rows by reference.
 */
#include "BakedTables.h"

#include <json/reader.h>

#include <fstream>
#include <map>
#include <stdexcept>

namespace pipwall::test {

const Json::Value& bakedJson(const std::string& file)
{
    // A map does not move its entries when it grows, so references handed out earlier stay valid.
    static std::map<std::string, Json::Value> loaded;
    Json::Value& value = loaded[file];
    if (value.isNull()) {
        const std::string path = ASSETS_DIR "/" + file;
        std::ifstream stream(path);
        std::string errors;
        if (!Json::parseFromStream(Json::CharReaderBuilder(), stream, &value, &errors))
            throw std::runtime_error(path + ": " + errors);
    }
    return value;
}

const Json::Value& table(const std::string& name)
{
    return bakedJson("json/" + name + ".json");
}

const Json::Value& row(const std::string& tableName, const Json::Value& id)
{
    // Looking up an absent key yields null here. Numeric ids are turned into text first, because
    // rows are keyed by strings.
    const Json::Value& found = table(tableName)[id.asString()];
    if (found.isNull())
        throw std::runtime_error(tableName + ".json has no row \"" + id.asString() + '"');
    return found;
}

std::vector<Json::Value> groupsOf(const Json::Value& waves)
{
    std::vector<Json::Value> groups;
    for (const Json::Value& wave : waves)
        groups.insert(groups.end(), wave.begin(), wave.end());
    return groups;
}

} // namespace pipwall::test
