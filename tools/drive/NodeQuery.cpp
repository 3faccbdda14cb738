/*
 * Lists the visible nodes of a scene and builds the tests that pick some of them. Each listed node
 * is a snapshot of its class, rectangle and description. The queries look only at that, except
 * inside(), which walks up the live parents.
 */
#include "tools/drive/NodeQuery.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace pipwall {

namespace {

const std::string& classNameOf(const Node& node)
{
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = full ? full.get() : typeid(node).name();
        // Drops the namespaces: "pipwall::ZrButton" becomes "ZrButton". Without a colon rfind()
        // gives npos, which wraps to 0 when 1 is added, and nothing is erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

NodeInfo infoOf(Node* node)
{
    NodeInfo info{{}, node, classNameOf(*node), node->getWorldBoundingBox()};
    node->describe(info);
    return info;
}

void collect(Node* node, std::vector<NodeInfo>& list)
{
    // A hidden node hides its whole subtree.
    if (!node->isVisible())
        return;
    const auto& children = node->getChildrenInDrawOrder();
    auto child = children.begin();
    // Children with a negative z order are drawn behind their parent, so they go before it in the
    // list.
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        collect(*child, list);
    list.push_back(infoOf(node));
    for (; child != children.end(); ++child)
        collect(*child, list);
}

} // namespace

std::vector<NodeInfo> listVisibleNodes(Node* root)
{
    std::vector<NodeInfo> list;
    if (root)
        collect(root, list);
    return list;
}

NodeQuery NodeQuery::inside(NodeQuery ancestor) const
{
    const auto hasAncestor = [outer = ancestor.matches](const NodeInfo& info) {
        // Starts at the parent, so a node does not count as its own ancestor.
        for (Node* node = info.node->getParent(); node; node = node->getParent()) {
            if (outer(infoOf(node)))
                return true;
        }
        return false;
    };
    return {description + " inside " + ancestor.description,
            [own = matches, hasAncestor](const NodeInfo& info) { return own(info) && hasAncestor(info); }};
}

NodeQuery byImage(const std::string& name)
{
    return {"image " + name, [name](const NodeInfo& info) { return info.image == name; }};
}

NodeQuery byText(const std::string& text)
{
    // A node without text does not match, not even an empty string.
    return {"text \"" + text + '"', [text](const NodeInfo& info) { return info.text == text; }};
}

NodeQuery byTextContaining(const std::string& part)
{
    return {"text with \"" + part + '"',
            [part](const NodeInfo& info) { return info.text && info.text->find(part) != std::string::npos; }};
}

NodeQuery byClass(const std::string& name)
{
    return {"class " + name, [name](const NodeInfo& info) { return info.className == name; }};
}

} // namespace pipwall
