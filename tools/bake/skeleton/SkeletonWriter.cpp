/*
 * Builds the JSON form of a skeleton: bones, slots, skins and animations that refer to each other
 * by array index. Bones and slots are numbered as they are added, and the two maps from part to
 * index let the later timelines find their targets, so all parts must be written before any
 * animation. Times change from fractions of the duration to seconds, and y is negated to run
 * upwards.
 */
#include "bake/skeleton/SkeletonWriter.h"

#include "bake/core/Text.h"

#include <json/value.h>

namespace pipwall::bake {
namespace {

// Alpha and Tint have no entry, and the lookup throws on them, so colours must be resolved before
// writing.
const std::map<Channel, const char*> TIMELINE_TYPES = {
    {Channel::Move, "translate"}, {Channel::Turn, "rotate"},     {Channel::Scale, "scale"},
    {Channel::Color, "color"},    {Channel::Show, "attachment"},
};

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members)
{
    Json::Value result;
    for (const auto& [name, value] : members)
        result[name] = value;
    return result;
}

// Starting from an array value makes an empty list come out as [] and not as null.
Json::Value list(const std::vector<double>& numbers = {})
{
    Json::Value result(Json::arrayValue);
    for (const double number : numbers)
        result.append(number);
    return result;
}

// The key is taken by value, so that its y can be negated without touching the skeleton. A key at
// 0.4 in an animation of 2 seconds is written at 0.8.
Json::Value writeKey(Key key, Channel channel, double duration)
{
    if (channel == Channel::Show)
        return object({{"time", key.time * duration}, {"name", key.look}});
    if (channel == Channel::Move)
        key.value[1] = -key.value[1];
    return object({{"time", key.time * duration}, {"ease", key.ease}, {"value", list(key.value)}});
}

class Writer {
public:
    Writer(const Skeleton& skeleton, const std::vector<Box>& boxes) : _skeleton(skeleton), _boxes(boxes) {}

    std::string write()
    {
        // Slots follow the order of the parts, which is the drawing order, while bones may run
        // ahead of it to put parents first. The bone must exist before addSlot, which reads its
        // index.
        for (size_t part = 0; part < _skeleton.parts.size(); ++part) {
            boneOf(part);
            if (!_skeleton.parts[part].looks.empty())
                addSlot(part);
        }
        for (const Skeleton::Animation& animation : _skeleton.animations)
            addAnimation(animation);
        return formatJson(_json);
    }

private:
    /// Adds the bone, after its parents, when it is first asked for.
    int boneOf(size_t index)
    {
        // The recursion ends at the root's negative parent. If part 1 hangs on part 3 and part 3
        // on the root, the bones come out as root 0, part 3 as 1 and part 1 as 2; when the loop
        // reaches part 3, its bone is already there.
        if (!_bones.contains(index)) {
            const Skeleton::Part& part = _skeleton.parts[index];
            const int parent = part.parent < 0 ? -1 : boneOf(part.parent);
            // The size before appending is the index that the new bone gets.
            _bones[index] = static_cast<int>(_json["bones"].size());
            _json["bones"].append(object({{"name", part.name},
                                          {"parent", parent},
                                          {"x", part.x},
                                          {"y", -part.y},
                                          {"rotation", part.rotation},
                                          {"scaleX", part.scaleX},
                                          {"scaleY", part.scaleY}}));
        }
        return _bones[index];
    }

    void addSlot(size_t index)
    {
        const Skeleton::Part& part = _skeleton.parts[index];
        _slots[index] = static_cast<int>(_json["slots"].size());
        _json["slots"].append(object({{"name", part.name},
                                      {"bone", _bones[index]},
                                      {"attachment", part.setupLook},
                                      {"color", list({1, 1, 1, part.alpha})},
                                      {"additive", part.additive}}));
        for (const Skeleton::Look& look : part.looks) {
            // Boxes are looked up by drawing index, so there must be one for each drawing, in the
            // same order.
            const Box& box = _boxes[look.drawing];
            // A skin comes into being with its first look. The y written is the box's lower edge
            // once y points upwards: a box from -10 with height 30 reaches down to 20, so its
            // lower edge is 10 - 30 = -20.
            _json["skins"][look.skin].append(object({{"slot", _slots[index]},
                                                     {"name", look.name},
                                                     {"frame", std::to_string(look.drawing)},
                                                     {"x", box.x},
                                                     {"y", -box.y - box.height},
                                                     {"width", box.width},
                                                     {"height", box.height}}));
        }
    }

    void addAnimation(const Skeleton::Animation& animation)
    {
        Json::Value timelines = list(), events = list();
        for (const auto& [target, curve] : animation.curves) {
            const auto [part, channel] = target;
            Json::Value keys;
            for (const Key& key : curve)
                keys.append(writeKey(key, channel, animation.duration));
            // Move, Turn and Scale act on bones, the other channels on slots. A part without looks
            // has no slot, so a colour or show curve on it throws here.
            const int index = (movesBone(channel) ? _bones : _slots).at(part);
            timelines.append(object({{"type", TIMELINE_TYPES.at(channel)}, {"target", index}, {"keys", keys}}));
        }
        for (const Skeleton::Event& event : animation.events)
            events.append(object({{"time", event.time * animation.duration},
                                  {"name", event.name},
                                  {"int", event.intValue},
                                  {"float", event.floatValue},
                                  {"string", event.text}}));
        // Keyed by name, so of two animations with the same name the later would replace the
        // earlier.
        _json["animations"][animation.name] =
            object({{"duration", animation.duration}, {"timelines", timelines}, {"events", events}});
    }

    // Both are held by reference and must outlive the writer.
    const Skeleton& _skeleton;
    const std::vector<Box>& _boxes;
    std::map<size_t, int> _bones, _slots; ///< by part
    // These are present from the start, so a skeleton without slots, looks or animations still has
    // the empty containers. Other skins appear as needed.
    Json::Value _json =
        object({{"slots", list()}, {"skins", object({{"default", list()}})}, {"animations", Json::objectValue}});
};

} // namespace

std::string writeSkeleton(const Skeleton& skeleton, const std::vector<Box>& boxes)
{
    return Writer(skeleton, boxes).write();
}

} // namespace pipwall::bake
