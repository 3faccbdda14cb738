/*
 * Joins a skeleton's shared data with a state and a pose of the node's own, and draws the result.
 * Calls that start an animation look its name up first and pass on only what is found. Updates
 * move the state forward and call the listeners on the way, but compute no pose. Drawing and the
 * geometry queries each compute it afresh into one shared object, so a reference to it shows the
 * same moment only until the next of them.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>

namespace pipwall {
namespace {

std::optional<AnimationState::Entry> entryFor(const SkeletonData& data, const std::string& name, bool loop)
{
    if (const auto* animation = data.findAnimation(name))
        return AnimationState::Entry{name, animation, loop};
    reportMissing("animation", data.name + "/" + name);
    return std::nullopt;
}

Color4 tinted(const std::array<float, 4>& slot, Color4 node)
{
    // Adding 0.5 before the cast rounds to the nearest value: a share of 0.5 of 255 gives 128. The
    // shares must lie from 0 to 1 to fit the byte, which readColor sees to.
    const auto channel = [](float share, std::uint8_t full) { return static_cast<std::uint8_t>(share * full + 0.5f); };
    return {channel(slot[0], node.r), channel(slot[1], node.g), channel(slot[2], node.b), channel(slot[3], node.a)};
}

} // namespace

SkeletonNode* SkeletonNode::createFromCache(const std::string& name)
{
    return makeAutoreleased<SkeletonNode>(SkeletonCache::shared().get(name));
}

SkeletonNode* SkeletonNode::createFromFiles(const std::string& name, float scale)
{
    return makeAutoreleased<SkeletonNode>(SkeletonData::load(name, scale));
}

// The order of the members matters: _data is built before the pose that refers to it and destroyed
// after it. The state's entries also point into it.
SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)), _state(std::make_unique<AnimationState>()), _pose(std::make_unique<SkeletonPose>(*_data))
{
}

// Defined here because unique_ptr needs the complete types of the state and the pose to delete
// them.
SkeletonNode::~SkeletonNode() = default;

void SkeletonNode::setAnimation(int track, const std::string& name, bool loop)
{
    if (auto entry = entryFor(*_data, name, loop))
        _state->set(track, std::move(*entry));
}

void SkeletonNode::addAnimation(int track, const std::string& name, bool loop)
{
    if (auto entry = entryFor(*_data, name, loop))
        _state->add(track, std::move(*entry));
}

void SkeletonNode::clearTracks()
{
    _state->clear();
}

std::string SkeletonNode::getCurrentAnimation(int track) const
{
    const auto found = _state->tracks().find(track);
    return found != _state->tracks().end() && found->second.current ? found->second.current->name : "";
}

float SkeletonNode::getAnimationDuration(const std::string& name) const
{
    const auto* animation = _data->findAnimation(name);
    return animation ? animation->duration : 0;
}

void SkeletonNode::setMixDuration(float seconds)
{
    _state->setMixDuration(seconds);
}

void SkeletonNode::setSkin(const std::string& name)
{
    if (!_pose->setSkin(name))
        reportMissing("skin", _data->name + "/" + name);
}

void SkeletonNode::setToSetupPose()
{
    _state->dropCompleted();
    // Bounds and slot corners now come from the bare setup pose until an update lets time pass.
    // Drawing does not look at this flag.
    _inSetupPose = true;
}

void SkeletonNode::setEventListener(Callback<int, const SkeletonEvent&> listener)
{
    _eventListener = std::move(listener);
}

void SkeletonNode::setCompleteListener(Callback<int> listener)
{
    _completeListener = std::move(listener);
}

// This can be const because constness stops at the unique_ptr: the pose behind it is overwritten
// on each call.
const SkeletonPose& SkeletonNode::pose(bool animated) const
{
    _pose->compute(animated ? _state.get() : nullptr);
    return *_pose;
}

Rect SkeletonNode::getLocalBounds() const
{
    return pose(!_inSetupPose).bounds();
}

std::optional<Vec2> SkeletonNode::getSlotCorner(const std::string& name) const
{
    const auto found = std::ranges::find(_data->slots, name, &SkeletonData::Slot::name);
    if (found == _data->slots.end())
        return std::nullopt;
    const std::size_t slot = found - _data->slots.begin();
    const SkeletonPose& now = pose(!_inSetupPose);
    const auto* region = now.region(slot);
    return region ? std::optional(now.transform(slot).apply(region->rect.origin)) : std::nullopt;
}

void SkeletonNode::update(float seconds)
{
    // With a time scale of 0 or less nothing advances and no listener is called. The setup pose
    // stays as well, since its flag is cleared only once time passes.
    if (seconds * _timeScale <= 0)
        return;
    // A listener may drop the last other reference to the node, while the state and the lambdas
    // below are still in use.
    const RefPtr<Node> keepAlive = this;
    _inSetupPose = false;
    // A listener that pauses or removes the node stops time there; what was still to come waits.
    const auto goesOn = [this, wasRunning = isRunning()] { return isRunning() == wasRunning && !isPaused(); };
    // What stops time is a change of isRunning() from its value before the first listener, so a
    // node that was not running to begin with still plays on.
    const auto onEvent = [&](int track, const SkeletonEvent& event) {
        _eventListener(track, event);
        return goesOn();
    };
    const auto onComplete = [&](int track) {
        _completeListener(track);
        return goesOn();
    };
    _state->advance(seconds * _timeScale, {onEvent, onComplete});
}

void SkeletonNode::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::describe(NodeDescription& description) const
{
    description.image = _data->name;
}

void SkeletonNode::draw(Renderer& renderer, const Transform& toWorld)
{
    const SkeletonPose& now = pose(true);
    // The slots are drawn in the order of the list, so a later one covers those before it.
    for (std::size_t slot = 0; slot < _data->slots.size(); ++slot) {
        const auto* region = now.region(slot);
        const Color4 tint = tinted(now.color(slot), withOpacity(getColor(), getOpacity()));
        if (!region || tint.a == 0)
            continue;
        const Material material{region->texture, getIsGrayScale(),
                                _data->slots[slot].additive ? BlendMode::Additive : BlendMode::Normal};
        renderer.drawRect(material, toWorld * now.transform(slot), region->rect, region->uv, tint);
    }
}

} // namespace pipwall
