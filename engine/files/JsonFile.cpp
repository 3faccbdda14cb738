#include "engine/files/JsonFile.h"

#include <json/reader.h>

#include <memory>

namespace pipwall {

std::optional<Json::Value> parseJsonObject(const std::string& text)
{
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr) && root.isObject())
            return root;
    } catch (const Json::Exception&) {
        // Nested too deeply, which is as corrupt as bad syntax.
    }
    return std::nullopt;
}

} // namespace pipwall
