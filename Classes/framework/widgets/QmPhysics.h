#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <span>
#include <unordered_map>

class b2Body;
class b2Joint;
class b2Shape;
class b2World;

namespace pipwall {

/// A Box2D world that moves nodes with the bodies bound to them. Lengths are in points, velocities in points a second.
/// Bodies and joints belong to the world and end with this node.
class QmPhysics : public Node {
public:
    static QmPhysics* create();
    QmPhysics();
    ~QmPhysics() override;

    /// Steps the world in every frame, before any other update, whether or not the node is in the scene.
    void start();
    void stop();
    bool isRunning() const { return _stepping != nullptr; }

    /// Sets the points to a metre, for the bodies made from now on; the node's drawing scale stays.
    void setScale(float scale) { _pointsPerMetre = scale; }

    b2Body* bindStaticBodyOfEdge(Vec2 position, Vec2 first, Vec2 second);
    b2Body* bindKinematicBodyOfEdge(Vec2 position, Vec2 first, Vec2 second, Vec2 velocity);
    b2Body* bindDynamicBodyOfEdge(Vec2 position, Vec2 first, Vec2 second, Vec2 velocity, float density, float friction,
                                  float restitution);

    b2Body* bindStaticBodyOfCircle(Node* node, float radius);
    b2Body* bindKinematicBodyOfCircle(Node* node, float radius, Vec2 velocity);
    /// Dynamic circles and all boxes pass through one another.
    b2Body* bindDynamicBodyOfCircle(Node* node, float radius, Vec2 velocity, float density, float friction,
                                    float restitution);

    b2Body* bindStaticBodyOfPolygon(Node* node, Size halfSize);
    b2Body* bindKinematicBodyOfPolygon(Node* node, std::span<const Vec2> vertices, Vec2 velocity);
    b2Body* bindDynamicBodyOfPolygon(Node* node, Size halfSize, float density, float friction, float restitution);

    b2Joint* createRopeJoint(b2Body* first, b2Body* second, float maxLength);

    void unbindBody(b2Body* body);
    void unbindNode(Node* node);
    void unbindAll();

    void update(float seconds) override;
    void _step(float seconds);

private:
    struct BodyPlan;

    b2Body* makeBody(const b2Shape& shape, const BodyPlan& plan);

    std::unique_ptr<b2World> _world;
    std::unordered_map<b2Body*, WeakRef<Node>> _nodes;
    float _pointsPerMetre = 30;
    std::shared_ptr<ScheduledCall> _stepping;
};

} // namespace pipwall
