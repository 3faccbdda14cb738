/*
 * Works out where the bones lie and what the slots show. Each computation starts from the setup
 * pose, lays the tracks over it from the lowest up, and then carries the bones' local poses down
 * from parent to child. The accessors and the bounds read what the last computation left, so one
 * must have run before them. An animation changes only the properties for which it has timelines,
 * and the rest keeps what lower tracks or the setup pose gave.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>

namespace pipwall {
namespace {

using Key = SkeletonData::Key;
using Timeline = SkeletonData::Timeline;
using Values = std::array<float, 4>;

// Turns the share of time between two keys, from 0 to 1, into the share of the way between their
// values. At 0.5, In gives 0.25, Out 0.75 and InOut 0.5. Step stays at 0, so the value jumps when
// the next key is reached.
float eased(SkeletonData::Ease ease, float t)
{
    using enum SkeletonData::Ease;
    switch (ease) {
    case Step:
        return 0;
    case In:
        return t * t;
    case Out:
        return t * (2 - t);
    case InOut:
        return t * t * (3 - 2 * t);
    case Linear:
        break;
    }
    return t;
}

Values blendValues(Values from, const Values& to, float t)
{
    for (std::size_t i = 0; i < from.size(); ++i)
        from[i] = blend(from[i], to[i], t);
    return from;
}

Key sample(const Timeline& timeline, float time)
{
    const auto next = std::ranges::upper_bound(timeline.keys, time, {}, &Key::time);
    // Before the first key that key's value holds, and from the last key on the last one's.
    if (next == timeline.keys.begin())
        return *next;
    Key key = *(next - 1);
    // The divisor is above 0 even when keys share a time, since the next key lies after `time` and
    // this one does not. With linear keys at 1 and 3, a time of 1.5 gives 0.25. The attachment is
    // not blended and stays this key's.
    if (next != timeline.keys.end())
        key.value = blendValues(key.value, next->value, eased(key.ease, (time - key.time) / (next->time - key.time)));
    return key;
}

} // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : _data(data), _defaultSkin(&data.skins.at("default")), _skin(_defaultSkin)
{
}

bool SkeletonPose::setSkin(const std::string& name)
{
    const auto found = _data.skins.find(name);
    if (found == _data.skins.end())
        return false;
    // Only region looks at the skin, so the change shows without computing the pose again.
    _skin = &found->second;
    return true;
}

void SkeletonPose::compute(const AnimationState* state)
{
    _local.bones.resize(_data.bones.size());
    _local.slots.resize(_data.slots.size());
    std::ranges::transform(_data.bones, _local.bones.begin(), &SkeletonData::Bone::setup);
    std::ranges::transform(_data.slots, _local.slots.begin(), &SkeletonData::Slot::setup);
    if (state) {
        for (const auto& [index, track] : state->tracks())
            applyTrack(track);
    }

    // The skeleton's scale sits above the root bones, so it reaches positions and pictures alike
    // while the data stays unscaled.
    const Transform root = Transform::place({}, 0, {_data.scale, _data.scale});
    _boneTransforms.resize(_data.bones.size());
    for (std::size_t i = 0; i < _data.bones.size(); ++i) {
        const BonePose& bone = _local.bones[i];
        const int parent = _data.bones[i].parent;
        _boneTransforms[i] =
            (parent < 0 ? root : _boneTransforms[parent]) * Transform::place(bone.position, bone.rotation, bone.scale);
    }
}

void SkeletonPose::applyTrack(const AnimationState::Track& track)
{
    if (!track.current)
        return;
    if (!track.fadingOut)
        return applyAnimation(*track.current, _local);

    // Both animations start from what the lower tracks gave. A bone that only one of them moves
    // therefore blends between that movement and the lower tracks' pose.
    Local old = _local;
    applyAnimation(*track.fadingOut, old);
    applyAnimation(*track.current, _local);
    for (std::size_t i = 0; i < old.bones.size(); ++i) {
        BonePose& bone = _local.bones[i];
        bone = {blend(old.bones[i].position, bone.position, track.mixed),
                blend(old.bones[i].rotation, bone.rotation, track.mixed),
                blend(old.bones[i].scale, bone.scale, track.mixed)};
    }
    // Attachments cannot be blended: the one from the current animation shows from the start of
    // the fade.
    for (std::size_t i = 0; i < old.slots.size(); ++i)
        _local.slots[i].color = blendValues(old.slots[i].color, _local.slots[i].color, track.mixed);
}

void SkeletonPose::applyAnimation(const AnimationState::Entry& entry, Local& local) const
{
    for (const Timeline& timeline : entry.animation->timelines) {
        const Key key = sample(timeline, static_cast<float>(entry.time));
        const int target = timeline.target;
        // Bone values are relative to the setup pose and not to lower tracks: a bone set up at
        // (10, 0) with a key of (5, 2) goes to (15, 2). Colour and attachment replace what was
        // there.
        switch (timeline.type) {
        case Timeline::Type::Translate:
            local.bones[target].position = _data.bones[target].setup.position + Vec2{key.value[0], key.value[1]};
            break;
        case Timeline::Type::Rotate:
            local.bones[target].rotation = _data.bones[target].setup.rotation + key.value[0];
            break;
        case Timeline::Type::Scale: {
            const Vec2 setup = _data.bones[target].setup.scale;
            local.bones[target].scale = {setup.x * key.value[0], setup.y * key.value[1]};
            break;
        }
        case Timeline::Type::Color:
            local.slots[target].color = key.value;
            break;
        case Timeline::Type::Attachment:
            local.slots[target].attachment = key.attachment;
            break;
        }
    }
}

const SkeletonData::Region* SkeletonPose::region(std::size_t slot) const
{
    for (const SkeletonData::Skin* skin : {_skin, _defaultSkin}) {
        if (const auto found = skin->find({static_cast<int>(slot), _local.slots[slot].attachment});
            found != skin->end())
            return &found->second;
    }
    return nullptr;
}

Rect SkeletonPose::bounds() const
{
    // The first picture starts the box, so the origin is not drawn into it. Slots that are fully
    // transparent count too, as their colour is not looked at.
    std::optional<Rect> box;
    for (std::size_t slot = 0; slot < _data.slots.size(); ++slot) {
        if (const auto* shown = region(slot)) {
            const Rect rect = transform(slot).apply(shown->rect);
            box = box ? box->unitedWith(rect) : rect;
        }
    }
    return box.value_or(Rect{});
}

} // namespace pipwall
