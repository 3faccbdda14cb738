#pragma once

#include "engine/skeleton/AnimationState.h"

namespace pipwall {

/// Where a skeleton's bones lie and what its slots show at one moment.
class SkeletonPose {
public:
    /// The data must outlive the pose.
    explicit SkeletonPose(const SkeletonData& data);

    /// False for an unknown name. What a skin lacks is taken from "default".
    bool setSkin(const std::string& name);

    /// The setup pose, with the state's animations on it if there is a state.
    void compute(const AnimationState* state);

    /// Null when the slot shows nothing.
    const SkeletonData::Region* region(std::size_t slot) const;
    const std::array<float, 4>& color(std::size_t slot) const { return _local.slots[slot].color; }
    /// From the slot's bone to the skeleton's coordinates.
    const Transform& transform(std::size_t slot) const { return _boneTransforms[_data.slots[slot].bone]; }
    Rect bounds() const;

private:
    struct Local {
        std::vector<BonePose> bones;
        std::vector<SlotPose> slots;
    };

    void applyTrack(const AnimationState::Track& track);
    void applyAnimation(const AnimationState::Entry& entry, Local& local) const;

    const SkeletonData& _data;
    const SkeletonData::Skin* _defaultSkin;
    const SkeletonData::Skin* _skin;
    Local _local;
    std::vector<Transform> _boneTransforms;
};

} // namespace pipwall
