#pragma once

#include "Game/data/JsonView.h"

#include <utility>

namespace pipwall {

/// Owns a JSON value. It is read like any JsonView and written through `edit`:
///
///     masters.edit(masterId, "masterLevel") = masters[masterId]["masterLevel"].asInt() + 1;
///     mails.edit().append(mail);
class JsonTree : public JsonView {
public:
    JsonTree() : JsonTree(Json::Value()) {}
    JsonTree(Json::Value root) : _root(std::move(root)) { JsonView::operator=(_root); }
    JsonTree(JsonView view) : JsonTree(view.value()) {}
    JsonTree(const JsonTree& other) : JsonTree(other._root) {}
    JsonTree& operator=(JsonTree other)
    {
        _root.swap(other._root);
        return *this;
    }

    /// The value at a path of member names and ids (never list indexes), made on the way where it is absent.
    template <typename... Keys>
    Json::Value& edit(const Keys&... path)
    {
        Json::Value* value = &_root;
        ((value = &member(*value, path)), ...);
        return *value;
    }

    void clear() { _root = Json::Value(); }
    /// Replaces the content by that of the text. A text that is not JSON leaves the tree null.
    void parse(std::string_view text);

private:
    static Json::Value& member(Json::Value& object, std::string_view name);
    static Json::Value& member(Json::Value& object, int id);

    Json::Value _root;
};

/// A JSON list of the arguments: `jsonList(REWARD_ITEM, itemIndex, count)`.
template <typename... Elements>
Json::Value jsonList(Elements&&... elements)
{
    Json::Value list(Json::arrayValue);
    (list.append(Json::Value(std::forward<Elements>(elements))), ...);
    return list;
}

} // namespace pipwall
