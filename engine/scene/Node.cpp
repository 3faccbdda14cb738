// The node's place in the tree, and its visit.
#include "engine/scene/Node.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace pipwall {

Node* Node::create()
{
    return createObject<Node>();
}

Node::Node() = default;

Node::~Node()
{
    runExitFunctions();
    stopAllActions();
    unscheduleAll();
    // Orphaned first, so that no child's destructor finds a way back into this half-destroyed node.
    auto children = std::exchange(_children, {});
    for (const auto& child : children)
        child->_parent = nullptr;
    for (auto& child : children)
        child.reset();
}

bool Node::isVisibleInTree() const
{
    return _visible && (!_parent || _parent->isVisibleInTree());
}

void Node::setIsGrayScale(bool gray, bool withChildren)
{
    _gray = gray;
    if (!withChildren)
        return;
    for (const auto& child : _children)
        child->setIsGrayScale(gray, true);
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->_order.z, child->_tag);
}

void Node::addChild(Node* child, int zOrder)
{
    if (child)
        addChild(child, zOrder, child->_tag);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child)
        return;
    const RefPtr<Node> keepAlive = child;
    child->removeFromParent();
    child->_order.z = zOrder;
    child->_tag = tag;
    attachChild(child);
}

void Node::attachChild(Node* child)
{
    static std::uint64_t arrivals = 0;
    const RefPtr<Node> keepAlive = child;
    child->_parent = this;
    child->_order.arrival = ++arrivals;
    if (!_children.empty() && child->_order < _children.back()->_order)
        _childrenSorted = false;
    _children.emplace_back(child);
    ++_childrenRevision;
    if (_running)
        child->onEnter();
}

void Node::removeFromParent()
{
    if (_parent)
        _parent->removeChild(this);
}

void Node::removeChild(Node* child)
{
    const auto place = std::ranges::find(_children, child, &RefPtr<Node>::get);
    if (place == _children.end())
        return;
    // The child leaves the list before its exit hook runs, so a hook that removes it again finds nothing to do. It
    // still knows its parent meanwhile.
    const RefPtr<Node> keepAlive = this;
    const RefPtr<Node> leaving = std::move(*place);
    _children.erase(place);
    ++_childrenRevision;
    const auto arrival = child->_order.arrival;
    if (child->_running)
        child->onExit();
    if (child->_order.arrival != arrival) // the hook gave it a new place
        return;
    child->stopTree();
    child->_parent = nullptr;
}

void Node::removeChildByTag(int tag)
{
    removeChild(getChildByTag(tag));
}

void Node::removeAllChildren()
{
    const RefPtr<Node> keepAlive = this;
    // Held weakly: each child must be able to die in its turn.
    const std::vector<WeakRef<Node>> children(_children.begin(), _children.end());
    for (const auto& child : children)
        removeChild(child);
}

void Node::stopTree()
{
    stopAllActions();
    unscheduleAll();
    for (std::size_t i = 0; i < _children.size(); ++i)
        RefPtr<Node>(_children[i])->stopTree();
}

Node* Node::getChildByTag(int tag) const
{
    const auto found = std::ranges::find(_children, tag, [](const auto& child) { return child->_tag; });
    return found == _children.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder)
{
    if (zOrder == _order.z)
        return;
    _order.z = zOrder;
    if (_parent)
        _parent->_childrenSorted = false;
}

void Node::sortChildren()
{
    if (std::exchange(_childrenSorted, true))
        return;
    std::ranges::sort(_children, {}, [](const auto& child) { return child->_order; });
    ++_childrenRevision;
}

const std::vector<RefPtr<Node>>& Node::getChildrenInDrawOrder()
{
    sortChildren();
    return _children;
}

void Node::onEnter()
{
    _running = true;
    for (const auto& child : std::vector(_children)) {
        if (_running && child->_parent == this && !child->_running)
            child->onEnter();
    }
}

void Node::onExit()
{
    _running = false;
    for (const auto& child : std::vector(_children)) {
        if (child->_parent == this && child->_running)
            child->onExit();
    }
    runExitFunctions();
}

void Node::runOnExit(std::function<void()> function)
{
    _exitFunctions.push_back(std::move(function));
}

void Node::runExitFunctions()
{
    for (const auto& function : std::exchange(_exitFunctions, {}))
        function();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (!_visible)
        return;
    const Transform toWorld = parentToWorld * nodeToParent();
    bool drawPending = renderer.isDrawing();

    if (!_childrenSorted)
        sortChildren();
    for (std::size_t i = 0; i < _children.size();) {
        const RefPtr<Node> child = _children[i];
        const DrawOrder order = child->_order;
        if (order.z >= 0 && std::exchange(drawPending, false))
            draw(renderer, toWorld);

        const unsigned revision = _childrenRevision;
        child->visit(renderer, toWorld);
        if (revision == _childrenRevision) {
            ++i;
            continue;
        }
        // The visit changed the list: go on with whatever now follows that child's place.
        sortChildren();
        i = std::ranges::upper_bound(_children, order, {}, [](const auto& c) { return c->_order; }) - _children.begin();
    }
    if (drawPending)
        draw(renderer, toWorld);
}

} // namespace pipwall
