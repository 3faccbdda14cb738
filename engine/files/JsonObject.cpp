#include "engine/files/JsonObject.h"

#include <json/reader.h>

namespace pipwall {

Json::Value parseJsonObject(const std::string& text)
{
    try {
        Json::Value root;
        if (Json::Reader().parse(text, root, /*collectComments*/ false) && root.isObject())
            return root;
    } catch (const Json::Exception&) {
        // Nested too deeply, which is as corrupt as bad syntax.
    }
    return Json::objectValue;
}

} // namespace pipwall
