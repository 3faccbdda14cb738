/*
 * Turns a skeleton's JSON and atlas into one block of data whose indices are checked here, so that
 * playing it needs no checks of its own. Bones are read first and slots next, because the later
 * stages check their indices against those two lists. Skins and animations also add attachment
 * names to the slots as they meet them. The readers throw at the first fault, and the load then
 * drops the half-read data and puts a placeholder with one slot in its place.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/JsonObject.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pipwall {
namespace {

using Data = SkeletonData;
using Type = Data::Timeline::Type;

constexpr float SHORTEST_ANIMATION = 0.001f; // keeps the loops of one step few
constexpr float LARGEST_NUMBER = 1e6f;

// The order must be that of the enumerators, since readName turns a place in the list into the
// enum's value: "out" is at 3, and so is Ease::Out.
constexpr std::array<const char*, 5> EASE_NAMES{"linear", "step", "in", "out", "inOut"};
constexpr std::array<const char*, 5> TYPE_NAMES{"translate", "rotate", "scale", "color", "attachment"};

// The readers throw on anything of the wrong shape, as jsoncpp does.

void require(bool condition)
{
    if (!condition)
        throw std::runtime_error("malformed skeleton");
}

// A missing member is null to jsoncpp and reads as 0. The comparison is false for NaN, so that is
// refused along with anything beyond a million either way.
float readNumber(const Json::Value& json)
{
    require(std::abs(json.asDouble()) <= LARGEST_NUMBER);
    return json.asFloat();
}

// asUInt throws on a negative number, so what passes lies from 0 to count - 1. With a count of 0
// nothing passes.
int readIndex(const Json::Value& json, std::size_t count)
{
    require(json.asUInt() < count);
    return json.asInt();
}

template <class Enum>
Enum readName(const Json::Value& json, const auto& names)
{
    const auto found = std::find(names.begin(), names.end(), json.asString());
    require(found != names.end());
    return static_cast<Enum>(found - names.begin());
}

std::array<float, 4> readValues(const Json::Value& json)
{
    return {readNumber(json[0]), readNumber(json[1]), readNumber(json[2]), readNumber(json[3])};
}

std::array<float, 4> readColor(const Json::Value& json)
{
    auto color = readValues(json);
    for (float& channel : color)
        channel = std::clamp(channel, 0.0f, 1.0f);
    return color;
}

/// Numbers the slot's attachments as they are first named.
int readAttachment(const Json::Value& json, Data::Slot& slot)
{
    const std::string name = json.asString();
    if (name.empty())
        return SlotPose::NOTHING;
    auto& names = slot.attachmentNames;
    auto found = std::ranges::find(names, name);
    // A new name goes at the end, which leaves the numbers already given out as they were: after
    // "sword" and "axe" a third name gets 2.
    if (found == names.end())
        found = names.insert(found, name);
    return static_cast<int>(found - names.begin());
}

void readBonesAndSlots(const Json::Value& root, Data& data)
{
    for (const auto& json : root["bones"]) {
        // The bone being read is not in the list yet, so a parent can only be an earlier one.
        // SkeletonPose::compute relies on this to work through the bones in a single pass. The
        // first bone has nothing to refer to and must give a negative parent.
        const int parent = json["parent"].asInt() < 0 ? -1 : readIndex(json["parent"], data.bones.size());
        data.bones.push_back({parent,
                              {{readNumber(json["x"]), readNumber(json["y"])},
                               readNumber(json["rotation"]),
                               {readNumber(json["scaleX"]), readNumber(json["scaleY"])}}});
    }
    for (const auto& json : root["slots"]) {
        Data::Slot& slot = data.slots.emplace_back();
        slot.name = json["name"].asString();
        slot.bone = readIndex(json["bone"], data.bones.size());
        slot.additive = json["additive"].asBool();
        slot.setup = {readAttachment(json["attachment"], slot), readColor(json["color"])};
    }
}

Data::Skin readSkin(const Json::Value& list, const Sheet& atlas, Data& data)
{
    Data::Skin skin;
    for (const auto& json : list) {
        const int slot = readIndex(json["slot"], data.slots.size());
        const int attachment = readAttachment(json["name"], data.slots[slot]);
        const SpriteFrame& frame = atlas.at(json["frame"].asString());
        const Rect rect{readNumber(json["x"]), readNumber(json["y"]), readNumber(json["width"]),
                        readNumber(json["height"])};
        // The attachment's number comes from the slot and is the same in every skin, so a pose can
        // look it up in whichever skin is set. If a skin lists an attachment twice, the later one
        // stays.
        skin[{slot, attachment}] = {rect, frame.texture, frame.uv()};
    }
    return skin;
}

Data::Timeline readTimeline(const Json::Value& json, Data& data)
{
    Data::Timeline timeline;
    timeline.type = readName<Type>(json["type"], TYPE_NAMES);
    // The type decides which list the target is an index into, so it has to be read first.
    const bool ofSlot = timeline.type == Type::Color || timeline.type == Type::Attachment;
    timeline.target = readIndex(json["target"], ofSlot ? data.slots.size() : data.bones.size());
    for (const auto& keyJson : json["keys"]) {
        Data::Key& key = timeline.keys.emplace_back();
        key.time = readNumber(keyJson["time"]);
        if (timeline.type == Type::Attachment) {
            key.attachment = readAttachment(keyJson["name"], data.slots[timeline.target]);
        } else {
            key.ease = readName<Data::Ease>(keyJson["ease"], EASE_NAMES);
            key.value = timeline.type == Type::Color ? readColor(keyJson["value"]) : readValues(keyJson["value"]);
        }
    }
    // The sampling searches the keys by halving and falls back on the first one, so it needs them
    // in order and at least one of them. Two keys may share a time; from then on the later one
    // counts.
    require(!timeline.keys.empty() && std::ranges::is_sorted(timeline.keys, {}, &Data::Key::time));
    return timeline;
}

Data::Animation readAnimation(const Json::Value& json, Data& data)
{
    Data::Animation animation;
    animation.duration = std::max(readNumber(json["duration"]), SHORTEST_ANIMATION);
    for (const auto& timeline : json["timelines"])
        animation.timelines.push_back(readTimeline(timeline, data));
    for (const auto& event : json["events"]) {
        // Clamping comes before the check of the order, which therefore sees the clamped times:
        // 2.5 followed by 2.2 in an animation of 2 seconds both become 2 and pass.
        animation.events.push_back(
            {std::clamp(readNumber(event["time"]), 0.0f, animation.duration),
             {event["name"].asString(), event["int"].asInt(), readNumber(event["float"]), event["string"].asString()}});
    }
    require(std::ranges::is_sorted(animation.events, {}, &Data::TimedEvent::time));
    return animation;
}

Data readSkeleton(const std::string& name)
{
    const Json::Value root = parseJsonObject(Files::shared().read(name + ".json").value());
    const Sheet atlas = loadSheet(name + ".atlas");
    Data data;
    readBonesAndSlots(root, data);
    for (const auto& skin : root["skins"].getMemberNames())
        data.skins[skin] = readSkin(root["skins"][skin], atlas, data);
    // SkeletonPose looks this skin up when it is constructed and falls back on it for whatever
    // another skin lacks.
    require(data.skins.contains("default"));
    for (const auto& animation : root["animations"].getMemberNames())
        data.animations[animation] = readAnimation(root["animations"][animation], data);
    return data;
}

// The picture is 100 by 100, centred over the origin and standing on it. Skins are searched by
// number, so attachment 0 needs no name. The animation has no timelines and just takes half a
// second.
Data placeholder(const std::string& name)
{
    const SpriteFrame frame = SpriteFrame::placeholder(name);
    Data data;
    data.isPlaceholder = true;
    data.bones.emplace_back();
    data.slots.emplace_back().setup.attachment = 0;
    data.skins["default"][{0, 0}] = {{-50, 0, 100, 100}, frame.texture, frame.uv()};
    data.animations[""].duration = 0.5f;
    return data;
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& name, float scale)
{
    auto data = std::make_shared<SkeletonData>();
    try {
        *data = readSkeleton(name);
    } catch (const std::exception&) {
        reportMissing("skeleton", name);
        *data = placeholder(name);
    }
    // These come last because either assignment above overwrites the whole object, and a
    // placeholder needs them as well.
    data->name = name;
    data->scale = scale;
    return data;
}

const SkeletonData::Animation* SkeletonData::findAnimation(const std::string& animationName) const
{
    // A placeholder gives its only animation for any name. The pointer returned leads into this
    // object and must not outlive it.
    const auto found = isPlaceholder ? animations.begin() : animations.find(animationName);
    return found == animations.end() ? nullptr : &found->second;
}

} // namespace pipwall
