#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace pipwall {

class Action;
class Renderer;
struct RunningAction;
struct ScheduledCall;

/// What a node shows, in the terms by which tools and tests find it.
struct NodeDescription {
    std::string image; ///< frame, file or skeleton name
    std::optional<std::string> text;
    std::optional<int> touchPriority;
};

/// An element of the scene tree, owned by its parent.
///
/// Children are placed from their parent's lower left corner and drawn by z order, then in order of addition; a
/// negative z draws behind the parent. Colour and opacity do not pass to children. Any callback may add or remove
/// nodes, actions and scheduled calls, its own included: whoever calls into a node keeps it alive for that call.
class Node : public Ref {
public:
    static constexpr int NO_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Geometry

    Vec2 getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, _position.y}); }
    void setPositionY(float y) { setPosition({_position.x, y}); }

    float getScale() const { return _scale.x; }
    float getScaleX() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, _scale.y); }
    void setScaleY(float y) { setScale(_scale.x, y); }

    /// Degrees, clockwise.
    float getRotation() const { return _rotation; }
    void setRotation(float degrees);

    /// The point that lies at the node's position and about which it turns and scales, as fractions of its size.
    Vec2 getAnchorPoint() const { return _anchor; }
    void setAnchorPoint(Vec2 anchor);
    /// With true, the position is that of the unscaled lower left corner whatever the anchor.
    void setIgnoreAnchorForPosition(bool ignore);

    virtual Size getContentSize() const { return _contentSize; }
    void setContentSize(Size size);
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }

    /// What the node covers, in its own coordinates.
    virtual Rect getLocalBounds() const { return {Vec2{}, _contentSize}; }
    /// What the node covers, in its parent's coordinates.
    Rect getBoundingBox() const;
    /// What the node covers on the screen, in design points.
    Rect getWorldBoundingBox() const;

    const Transform& nodeToParent() const;
    Transform nodeToWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;

    // Look

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    Color getColor() const { return _color; }
    virtual void setColor(Color color) { _color = color; }
    std::uint8_t getOpacity() const { return _opacity; }
    virtual void setOpacity(std::uint8_t opacity) { _opacity = opacity; }

    /// Draws the node in grey, or in colour again; with `withChildren` also the descendants that it has now.
    void setIsGrayScale(bool gray, bool withChildren);
    bool getIsGrayScale() const { return _gray; }

    // Tree

    /// Without a z order or tag the child keeps its own. A child that has a parent leaves it first.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);

    /// Removing a node also stops the actions and scheduled calls of it and all its descendants.
    /// The node dies at once unless someone else holds it.
    void removeFromParent();
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    virtual void removeAllChildren();

    Node* getParent() const { return _parent; }
    /// In no promised order. Copy the list before walking it with anything that adds or removes children.
    const std::vector<RefPtr<Node>>& getChildren() const { return _children; }
    const std::vector<RefPtr<Node>>& getChildrenInDrawOrder();
    Node* getChildByTag(int tag) const;
    /// Null also when the child is of another class.
    template <class T>
    T* getChildByTag(int tag) const
    {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    int getZOrder() const { return _order.z; }
    void setZOrder(int zOrder);

    // Life in the scene

    /// Whether the node is in the running scene.
    bool isRunning() const { return _running; }
    /// A parent enters before its children and leaves after them. Overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    /// Runs the function once, when the node next leaves the scene or dies; for undoing registrations.
    void runOnExit(std::function<void()> function);

    // Actions and scheduled calls. They advance only while the node is in the scene and not paused, so what is set up
    // earlier waits. Within a step: all actions, then all updates, then all other scheduled calls.

    /// See engine/actions/Actions.h.
    void runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    int numberOfRunningActions() const;

    /// Has `update` called in every step, lower priorities first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Calls a member function of this node, which may take the seconds passed, every `interval` seconds (0: in every
    /// step). Scheduling it again only changes the interval.
    template <MemberFunction M>
    void schedule(M method, float interval = 0)
    {
        addCall(bind(method), interval, false);
    }
    /// Calls it once. While that call is pending, asking again neither adds a second nor restarts the delay.
    template <MemberFunction M>
    void scheduleOnce(M method, float delay)
    {
        addCall(bind(method), delay, true);
    }
    template <MemberFunction M>
    void unschedule(M method)
    {
        removeCall(bind(method));
    }
    /// Stops the update too.
    void unscheduleAll();

    /// Holds the actions and scheduled calls of this node alone, also those that it is given while paused.
    void pauseSchedulerAndActions() { _paused = true; }
    void resumeSchedulerAndActions() { _paused = false; }
    bool isPaused() const { return _paused; }

    // Drawing

    /// Draws the node and its children. Every step has exactly one visit, whether or not it is shown.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    virtual void describe(NodeDescription& /*description*/) const {}

protected:
    /// Draws the node itself. Not called in steps that are not shown, so it must change nothing that the game reads.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}
    /// Called after every change of position, scale, rotation, anchor or size.
    virtual void onGeometryChanged() {}
    /// Where every `addChild` ends. A container overrides it to put the child elsewhere.
    virtual void attachChild(Node* child);

private:
    friend class Director;

    struct DrawOrder {
        int z = 0;
        std::uint64_t arrival = 0;
        auto operator<=>(const DrawOrder&) const = default;
    };

    void geometryChanged();
    void sortChildren();
    void stopTree();
    void runExitFunctions();
    void advanceActions(float seconds);

    template <MemberFunction M>
    Callback<float> bind(M method)
    {
        return {static_cast<OwnerOf<M>*>(this), method};
    }
    void addCall(Callback<float> callback, float seconds, bool once);
    void removeCall(const Callback<float>& callback);
    ScheduledCall* findCall(const Callback<float>& callback) const;

    Vec2 _position;
    Vec2 _scale{1, 1};
    Vec2 _anchor;
    Size _contentSize;
    float _rotation = 0;
    mutable Transform _toParent;
    mutable bool _toParentStale = false;
    bool _ignoreAnchorForPosition = false;

    bool _visible = true;
    bool _gray = false;
    Color _color;
    std::uint8_t _opacity = 255;

    bool _running = false;
    bool _paused = false;
    bool _childrenSorted = true;
    unsigned _childrenRevision = 0;
    int _tag = NO_TAG;
    DrawOrder _order;
    Node* _parent = nullptr;
    std::vector<RefPtr<Node>> _children;

    std::vector<std::function<void()>> _exitFunctions;
    std::vector<std::shared_ptr<RunningAction>> _actions;
    std::vector<std::shared_ptr<ScheduledCall>> _calls;
    std::shared_ptr<ScheduledCall> _actionCall;
};

} // namespace pipwall
