#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace pipwall {

/// A visible node as it stood when it was listed.
struct NodeInfo : NodeDescription {
    WeakRef<Node> node;
    std::string className;
    Rect rect; ///< on the screen, in design points
};

/// The visible nodes of a tree, in drawing order.
std::vector<NodeInfo> listVisibleNodes(Node* root);

/// Says which nodes are meant: `byImage("okBtn.png").inside(byClass("MyAlertView"))`.
struct NodeQuery {
    std::string description; ///< for error messages
    std::function<bool(const NodeInfo&)> matches;

    /// Those that have an ancestor which the other query matches.
    NodeQuery inside(NodeQuery ancestor) const;
};

/// By the name of a frame, file or skeleton.
NodeQuery byImage(const std::string& name);
NodeQuery byText(const std::string& text);
NodeQuery byTextContaining(const std::string& part);
/// By the exact class, without its namespace.
NodeQuery byClass(const std::string& name);

} // namespace pipwall
