/*
 * Fills a tree from text and supplies the members that `edit` steps through.
 */
#include "Game/data/JsonTree.h"

#include <json/reader.h>

namespace pipwall {

void JsonTree::parse(std::string_view text)
{
    constexpr bool COLLECT_COMMENTS = false;
    try {
        // A failed parse can leave part of the content behind, hence the clearing.
        if (!Json::Reader().parse(text.data(), text.data() + text.size(), _root, COLLECT_COMMENTS))
            clear();
    } catch (const Json::Exception&) { // the reader's answer to very deep nesting
        clear();
    }
}

Json::Value& JsonTree::member(Json::Value& object, std::string_view name)
{
    // A number or list in the way is replaced, losing its content.
    if (!object.isObject())
        object = Json::Value(Json::objectValue);
    return *object.demand(name.data(), name.data() + name.size());
}

Json::Value& JsonTree::member(Json::Value& object, int id)
{
    return member(object, std::to_string(id));
}

} // namespace pipwall
