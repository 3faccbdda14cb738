/*
 * Runs a Box2D world whose bodies move scene nodes. Callers give positions, lengths and speeds in
 * points, which are divided by `_pointsPerMetre` on the way in; positions are multiplied by it on
 * the way out. The bind methods describe a shape and a BodyPlan, from which `makeBody` builds a
 * body with one fixture and enters it in `_nodes`. Between `start` and `stop` the scheduler calls
 * `update`, which steps the world and then moves the nodes. Bodies must be removed through the
 * unbind methods, or `_nodes` would keep dangling keys.
 */
#include "framework/widgets/QmPhysics.h"

#include "engine/scene/Scheduler.h"

#include <box2d/box2d.h>

#include <climits>
#include <vector>

namespace pipwall {
namespace {

constexpr float GRAVITY = -10;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
constexpr int UPDATE_PRIORITY = -INT_MAX;
// 180 divided by pi: Box2D gives angles in radians, nodes take degrees.
constexpr float DEGREES_PER_RADIAN = 57.29578f;
// Box2D never lets fixtures with the same negative group collide. Dynamic circles and the static
// and dynamic boxes therefore pass through one another, while the dynamic ones still hit fixtures
// of group 0, such as edges and static circles.
constexpr std::int16_t PASS_THROUGH_GROUP = -1;

struct Material {
    float density = 0;
    float friction = 0.2f;
    float restitution = 0;
};

b2Vec2 toMetres(Vec2 point, float scale)
{
    return {point.x / scale, point.y / scale};
}

b2EdgeShape edge(Vec2 first, Vec2 second, float scale)
{
    b2EdgeShape shape;
    shape.SetTwoSided(toMetres(first, scale), toMetres(second, scale));
    return shape;
}

b2CircleShape circle(float radius, float scale)
{
    b2CircleShape shape;
    shape.m_radius = radius / scale;
    return shape;
}

// SetAsBox takes half the width and height, so at a scale of 32 a halfSize of 32 by 16 points
// gives a box 2 metres wide and 1 metre high.
b2PolygonShape box(Size halfSize, float scale)
{
    b2PolygonShape shape;
    shape.SetAsBox(halfSize.width / scale, halfSize.height / scale);
    return shape;
}

// Box2D needs at least three corners, by default takes no more than eight, and builds their convex
// hull, so a dent in the outline is filled.
b2PolygonShape polygon(std::span<const Vec2> vertices, float scale)
{
    std::vector<b2Vec2> corners;
    for (const Vec2 vertex : vertices)
        corners.push_back(toMetres(vertex, scale));
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int>(corners.size()));
    return shape;
}

} // namespace

// What differs between the bind methods. Fields they leave out keep these defaults: a static body
// at rest, without density, in group 0.
struct QmPhysics::BodyPlan {
    b2BodyType type = b2_staticBody;
    Node* node = nullptr;
    Vec2 position = {}; ///< of a body without a node
    Vec2 velocity = {};
    Material material = {};
    std::int16_t group = 0;
};

QmPhysics* QmPhysics::create()
{
    return createObject<QmPhysics>();
}

QmPhysics::QmPhysics() : _world(std::make_unique<b2World>(b2Vec2(0, GRAVITY))) {}

QmPhysics::~QmPhysics() = default;

void QmPhysics::start()
{
    // The check keeps a second `start` from registering `update` twice, which would step the world
    // twice a frame.
    if (!_stepping)
        _stepping = Scheduler::shared().add({.callback = {this, &QmPhysics::update}, .priority = UPDATE_PRIORITY});
}

void QmPhysics::stop()
{
    // The entry is marked while the handle can still reach it. Dropping the handle afterwards lets
    // `start` add a new entry.
    if (_stepping)
        _stepping->cancelled = true;
    _stepping.reset();
}

// The ends are relative to `position`, because a shape lies in its body's own coordinates.
b2Body* QmPhysics::bindStaticBodyOfEdge(Vec2 position, Vec2 first, Vec2 second)
{
    return makeBody(edge(first, second, _pointsPerMetre), {.position = position});
}

b2Body* QmPhysics::bindKinematicBodyOfEdge(Vec2 position, Vec2 first, Vec2 second, Vec2 velocity)
{
    return makeBody(edge(first, second, _pointsPerMetre),
                    {.type = b2_kinematicBody, .position = position, .velocity = velocity});
}

b2Body* QmPhysics::bindDynamicBodyOfEdge(Vec2 position, Vec2 first, Vec2 second, Vec2 velocity, float density,
                                         float friction, float restitution)
{
    const Material material = {density, friction, restitution};
    return makeBody(edge(first, second, _pointsPerMetre),
                    {.type = b2_dynamicBody, .position = position, .velocity = velocity, .material = material});
}

b2Body* QmPhysics::bindStaticBodyOfCircle(Node* node, float radius)
{
    return makeBody(circle(radius, _pointsPerMetre), {.node = node});
}

b2Body* QmPhysics::bindKinematicBodyOfCircle(Node* node, float radius, Vec2 velocity)
{
    return makeBody(circle(radius, _pointsPerMetre), {.type = b2_kinematicBody, .node = node, .velocity = velocity});
}

b2Body* QmPhysics::bindDynamicBodyOfCircle(Node* node, float radius, Vec2 velocity, float density, float friction,
                                           float restitution)
{
    const Material material = {density, friction, restitution};
    return makeBody(circle(radius, _pointsPerMetre), {.type = b2_dynamicBody,
                                                      .node = node,
                                                      .velocity = velocity,
                                                      .material = material,
                                                      .group = PASS_THROUGH_GROUP});
}

b2Body* QmPhysics::bindStaticBodyOfPolygon(Node* node, Size halfSize)
{
    return makeBody(box(halfSize, _pointsPerMetre), {.node = node, .group = PASS_THROUGH_GROUP});
}

b2Body* QmPhysics::bindKinematicBodyOfPolygon(Node* node, std::span<const Vec2> vertices, Vec2 velocity)
{
    return makeBody(polygon(vertices, _pointsPerMetre), {.type = b2_kinematicBody, .node = node, .velocity = velocity});
}

b2Body* QmPhysics::bindDynamicBodyOfPolygon(Node* node, Size halfSize, float density, float friction, float restitution)
{
    const Material material = {density, friction, restitution};
    return makeBody(box(halfSize, _pointsPerMetre),
                    {.type = b2_dynamicBody, .node = node, .material = material, .group = PASS_THROUGH_GROUP});
}

b2Body* QmPhysics::makeBody(const b2Shape& shape, const BodyPlan& plan)
{
    b2BodyDef definition;
    definition.type = plan.type;
    // A node's position at this moment is the body's starting point; the plan's own position
    // counts only without a node. The node's rotation is not taken over.
    definition.position = toMetres(plan.node ? plan.node->getPosition() : plan.position, _pointsPerMetre);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(plan.node);
    b2Body* body = _world->CreateBody(&definition);

    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = plan.material.density;
    fixture.friction = plan.material.friction;
    fixture.restitution = plan.material.restitution;
    fixture.filter.groupIndex = plan.group;
    // Box2D clones the shape here, so the temporary that a bind method passes in may end with the
    // call.
    body->CreateFixture(&fixture);
    body->SetLinearVelocity(toMetres(plan.velocity, _pointsPerMetre));

    // Bodies without a node are entered too, with null, and `_step` passes over them.
    _nodes[body] = plan.node;
    return body;
}

// A distance joint without stiffness that may shrink to nothing is a rope.
b2Joint* QmPhysics::createRopeJoint(b2Body* first, b2Body* second, float maxLength)
{
    // The anchors stay at the bodies' origins, so the length is measured between those. By Box2D's
    // default the two joined bodies do not collide with each other.
    b2DistanceJointDef rope;
    rope.bodyA = first;
    rope.bodyB = second;
    rope.minLength = 0;
    rope.maxLength = rope.length = maxLength / _pointsPerMetre;
    return _world->CreateJoint(&rope);
}

// Box2D destroys the body's joints along with it, so a pointer from `createRopeJoint` is invalid
// afterwards. The body must belong to this world, and Box2D does not allow the call from a contact
// callback during a step.
void QmPhysics::unbindBody(b2Body* body)
{
    _nodes.erase(body);
    _world->DestroyBody(body);
}

void QmPhysics::unbindNode(Node* node)
{
    // Walks a copy, because `unbindBody` erases from `_nodes` and would invalidate the iterator.
    // The loop goes on after a match, as a node may have several bodies.
    for (const auto& [body, bound] : decltype(_nodes)(_nodes)) {
        if (bound.get() == node)
            unbindBody(body);
    }
}

void QmPhysics::unbindAll()
{
    // Each round destroys the head of the world's list, so the next call yields another body, or
    // null at the end.
    while (b2Body* body = _world->GetBodyList())
        unbindBody(body);
}

void QmPhysics::update(float seconds)
{
    _step(seconds);
}

void QmPhysics::_step(float seconds)
{
    _world->Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (const auto& [body, bound] : _nodes) {
        Node* node = bound.get();
        // Static bodies are skipped, so their nodes can be moved freely, though the body does not
        // follow. Nodes of other bodies are overwritten at each step, so moving them by hand does
        // not last.
        if (!node || body->GetType() == b2_staticBody)
            continue;
        const b2Vec2 position = _pointsPerMetre * body->GetPosition();
        node->setPosition({position.x, position.y});
        // Box2D counts angles counterclockwise, and the sign is turned for the node: a quarter
        // turn of about 1.5708 becomes -90 degrees.
        node->setRotation(-body->GetAngle() * DEGREES_PER_RADIAN);
    }
}

} // namespace pipwall
