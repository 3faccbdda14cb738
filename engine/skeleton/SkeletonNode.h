#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace pipwall {

class AnimationState;
class SkeletonPose;
struct SkeletonData;

/// Plays skeletal animations, tinted by the node's colour and opacity. The skeleton's origin is the node's.
/// It advances in its own update while it is in the scene, so pausing the node holds the animation.
class SkeletonNode : public Node {
public:
    /// Neither is ever null: a missing or broken skeleton is reported and shown as a placeholder, on which every
    /// animation lasts a moment and completes.
    static SkeletonNode* createFromCache(const std::string& name);
    static SkeletonNode* createFromFiles(const std::string& name, float scale = 1);

    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);
    ~SkeletonNode() override;

    /// Replaces the track's animation and its queue at once. An unknown name is reported and changes nothing.
    void setAnimation(int track, const std::string& name, bool loop);
    /// Plays it when what the track holds has completed.
    void addAnimation(int track, const std::string& name, bool loop);
    void clearTracks();
    /// Empty when the track has none. An animation stays current after it has completed.
    std::string getCurrentAnimation(int track) const;
    /// In seconds; 0 for an unknown name.
    float getAnimationDuration(const std::string& name) const;
    /// The seconds over which a new animation fades in from the one that it replaces; 0 at first.
    void setMixDuration(float seconds);

    void setTimeScale(float scale) { _timeScale = scale; }

    void setSkin(const std::string& name);
    /// Forgets the animations that have completed, whose last pose would otherwise stay.
    void setToSetupPose();

    /// Listeners get the track. They may start other animations or remove the node.
    void setEventListener(Callback<int, const SkeletonEvent&> listener);
    /// Called at the end of an animation, and of each of its loops, while it is still the track's current one.
    void setCompleteListener(Callback<int> listener);

    /// The box around everything that the present pose shows. Until time has passed, that is the setup pose.
    Rect getLocalBounds() const override;
    /// Where the lower left corner of the slot's picture lies in the node's coordinates, if it shows one.
    std::optional<Vec2> getSlotCorner(const std::string& slot) const;

    void update(float seconds) override;
    void onEnter() override;
    void describe(NodeDescription& description) const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// Poses are worked out only when someone looks, so steps that are not drawn cost almost nothing.
    const SkeletonPose& pose(bool animated) const;

    std::shared_ptr<const SkeletonData> _data;
    std::unique_ptr<AnimationState> _state;
    std::unique_ptr<SkeletonPose> _pose;
    bool _inSetupPose = true;
    float _timeScale = 1;
    Callback<int, const SkeletonEvent&> _eventListener;
    Callback<int> _completeListener;
};

} // namespace pipwall
