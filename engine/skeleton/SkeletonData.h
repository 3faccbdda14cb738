#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonEvent.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pipwall {

class Texture;

/// A bone's place within its parent.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct SlotPose {
    static constexpr int NOTHING = -1;

    int attachment = NOTHING; ///< index into the slot's `attachmentNames`
    std::array<float, 4> color{1, 1, 1, 1};
};

/// A skeleton as loaded (docs/formats.md): never changed, and shared by every node that plays it.
/// All indices in it are valid.
struct SkeletonData {
    struct Bone {
        int parent = -1; ///< an earlier bone
        BonePose setup;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        bool additive = false;
        SlotPose setup;
        std::vector<std::string> attachmentNames;
    };

    /// A picture on a slot's bone.
    struct Region {
        Rect rect;
        RefPtr<Texture> texture;
        Rect uv;
    };

    /// Regions by slot and attachment.
    using Skin = std::map<std::pair<int, int>, Region>;

    enum class Ease { Linear, Step, In, Out, InOut };

    struct Key {
        float time = 0;
        Ease ease = Ease::Linear; ///< of the way to the next key
        std::array<float, 4> value{};
        int attachment = SlotPose::NOTHING;
    };

    struct Timeline {
        enum class Type { Translate, Rotate, Scale, Color, Attachment };

        Type type = Type::Translate;
        int target = 0;        ///< a bone, or for colour and attachment a slot
        std::vector<Key> keys; ///< at least one, in order of time
    };

    struct TimedEvent {
        float time = 0;
        SkeletonEvent event;
    };

    struct Animation {
        float duration = 1; ///< above 0
        std::vector<Timeline> timelines;
        std::vector<TimedEvent> events; ///< in order of time
    };

    /// Reads "<name>.json" and "<name>.atlas". Never null: what is missing or broken is reported and gives a
    /// placeholder.
    static std::shared_ptr<const SkeletonData> load(const std::string& name, float scale);

    /// Null for an unknown name.
    const Animation* findAnimation(const std::string& animationName) const;

    std::string name;
    float scale = 1;
    bool isPlaceholder = false;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin> skins; ///< has "default"
    std::map<std::string, Animation> animations;
};

} // namespace pipwall
