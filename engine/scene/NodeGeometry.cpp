// Where the node lies: position, scale, rotation, anchor and the transforms that follow from them.
#include "engine/scene/Node.h"

namespace pipwall {

void Node::setPosition(Vec2 position)
{
    _position = position;
    geometryChanged();
}

void Node::setScale(float x, float y)
{
    _scale = {x, y};
    geometryChanged();
}

void Node::setRotation(float degrees)
{
    _rotation = degrees;
    geometryChanged();
}

void Node::setAnchorPoint(Vec2 anchor)
{
    _anchor = anchor;
    geometryChanged();
}

void Node::setIgnoreAnchorForPosition(bool ignore)
{
    _ignoreAnchorForPosition = ignore;
    geometryChanged();
}

void Node::setContentSize(Size size)
{
    _contentSize = size;
    geometryChanged();
}

void Node::geometryChanged()
{
    _toParentStale = true;
    onGeometryChanged();
}

const Transform& Node::nodeToParent() const
{
    if (std::exchange(_toParentStale, false)) {
        const Vec2 pivot{_anchor.x * _contentSize.width, _anchor.y * _contentSize.height};
        _toParent = Transform::place(_ignoreAnchorForPosition ? _position + pivot : _position, _rotation, _scale);
        const Vec2 origin = _toParent.apply(-pivot);
        _toParent.tx = origin.x;
        _toParent.ty = origin.y;
    }
    return _toParent;
}

Transform Node::nodeToWorld() const
{
    return _parent ? _parent->nodeToWorld() * nodeToParent() : nodeToParent();
}

Vec2 Node::convertToWorldSpace(Vec2 local) const
{
    return nodeToWorld().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const
{
    return nodeToWorld().inverted().apply(world);
}

Rect Node::getBoundingBox() const
{
    return nodeToParent().apply(getLocalBounds());
}

Rect Node::getWorldBoundingBox() const
{
    return nodeToWorld().apply(getLocalBounds());
}

} // namespace pipwall
