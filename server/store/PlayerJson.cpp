/*
 * Turns a Player into compact JSON text and back. One `fields` overload per record names its keys
 * and members, and both directions walk that same list: `write` passes a callback that stores each
 * member, `read` one that fills it. The two templates choose at compile time between scalars,
 * enums, maps keyed by id, lists and records, and call themselves for whatever is nested. A listed
 * field that is absent from the text makes reading fail, so older text does not load once a list
 * has grown.
 */
#include "server/store/PlayerJson.h"

#include "server/player/Player.h"

#include <json/json.h>

#include <sstream>

namespace pipwall::server {

namespace {

// Ignores const, so that one overload serves both a const record being written and a mutable one
// being read.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Each record lists its fields once, for writing and for reading. Changing a list changes the schema version.

void fields(Is<Reward> auto& reward, auto field)
{
    field("gold", reward.gold);
    field("diamonds", reward.diamonds);
    field("items", reward.items);
    field("equips", reward.equips);
}

void fields(Is<Stock> auto& stock, auto field)
{
    field("count", stock.count);
    field("nextAt", stock.nextAt);
}

void fields(Is<DailyAllowance> auto& left, auto field)
{
    field("staminaRefills", left.staminaRefills);
    field("goldBattles", left.goldBattles);
    field("goldBattleRefreshes", left.goldBattleRefreshes);
    field("goldSupplies", left.goldSupplies);
    field("freeBoxes", left.freeBoxes);
    field("boxRefills", left.boxRefills);
}

void fields(Is<Element> auto& element, auto field)
{
    field("mageLevel", element.mageLevel);
    field("diceLevel", element.diceLevel);
    field("talents", element.talents);
}

void fields(Is<Equip> auto& equip, auto field)
{
    field("index", equip.index);
    field("wearer", equip.wearer);
}

void fields(Is<Achievement> auto& achievement, auto field)
{
    field("progress", achievement.progress);
    // The stored key differs from the member's name. The keys in these lists are the stored
    // format: a member can be renamed freely, a key cannot.
    field("claimed", achievement.tiersClaimed);
}

void fields(Is<Mail> auto& mail, auto field)
{
    field("title", mail.title);
    field("message", mail.message);
    field("from", mail.from);
    field("reward", mail.reward);
    field("date", mail.date);
    field("read", mail.read);
}

// Fields are looked up by key, so their order here does not matter for reading. A member left out
// of the list is not saved, and comes back with its default value.
void fields(Is<Player> auto& player, auto field)
{
    field("name", player.name);
    field("tutStep", player.tutStep);
    field("createdAt", player.createdAt);
    field("lastSeenAt", player.lastSeenAt);
    field("secondsAway", player.secondsAway);
    field("gold", player.gold);
    field("diamonds", player.diamonds);
    field("talentPoints", player.talentPoints);
    field("items", player.items);
    field("elements", player.elements);
    field("equips", player.equips);
    field("lastEquipId", player.lastEquipId);
    field("stage", player.stage);
    field("bestWave", player.bestWave);
    field("battle", player.battle);
    field("revivesUsed", player.revivesUsed);
    field("multipliable", player.multipliable);
    field("extraTimes", player.extraTimes);
    field("stamina", player.stamina);
    field("boxes", player.boxes);
    field("betterBoxFreeAt", player.betterBoxFreeAt);
    field("limitBoxAt", player.limitBoxAt);
    field("day", player.day);
    field("leftToday", player.leftToday);
    field("signInDay", player.signInDay);
    field("signedDays", player.signedDays);
    field("usedGiftCodes", player.usedGiftCodes);
    field("achievements", player.achievements);
    field("unlockedAchievements", player.unlockedAchievements);
    field("powerBonuses", player.powerBonuses);
    field("mails", player.mails);
    field("lastMailId", player.lastMailId);
    field("lettersSent", player.lettersSent);
}

// A string is also a range of characters, so it has to count as a scalar and be tested before the
// range branch.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

// Tells a map from a list by its `mapped_type`. Its keys must be integers, as they are written
// with `to_string` and read with `stoi`.
template <class T>
concept KeyedById = requires
{
    typename T::mapped_type;
};

template <class T>
Json::Value write(const T& value)
{
    // Choosing the type up front makes an empty list [] and an empty map {}. Left as null, they
    // would be refused by `read` as missing.
    Json::Value json(std::ranges::range<T> && !KeyedById<T> ? Json::arrayValue : Json::objectValue);
    if constexpr (Scalar<T>) {
        json = value;
    } else if constexpr (std::is_enum_v<T>) {
        json = static_cast<int>(value);
    } else if constexpr (KeyedById<T>) {
        // JSON keys are text, so an entry 12 -> 3 becomes "12": 3.
        for (const auto& [id, entry] : value)
            json[std::to_string(id)] = write(entry);
    } else if constexpr (std::ranges::range<T>) {
        for (const auto& entry : value)
            json.append(write(entry));
    } else {
        fields(value, [&](const char* name, const auto& field) { json[name] = write(field); });
    }
    return json;
}

template <class T>
void read(const Json::Value& json, T& value)
{
    // Looking up an absent key in a const jsoncpp object gives null, so this one test covers both
    // a missing field and an explicit null.
    if (json.isNull())
        throw std::runtime_error("a field is missing");
    if constexpr (Scalar<T>) {
        value = json.as<T>();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.asInt());
    } else if constexpr (KeyedById<T>) {
        // Entries are added to what the container already holds, here and in the list branch
        // below, so the target should start out empty.
        for (auto entry = json.begin(); entry != json.end(); ++entry)
            read(*entry, value[std::stoi(entry.name())]);
    } else if constexpr (std::ranges::range<T>) {
        for (const Json::Value& entry : json)
            read(entry, value.emplace_back());
    } else {
        // Goes by the record's own list, so keys in the text that no list names are ignored.
        fields(value, [&](const char* name, auto& field) { read(json[name], field); });
    }
}

} // namespace

std::string playerToJson(const Player& player)
{
    Json::StreamWriterBuilder compact;
    // No indentation puts the whole player on one line, and `emitUTF8` keeps letters beyond ASCII
    // as they are instead of escaping them.
    compact["indentation"] = "";
    compact["emitUTF8"] = true;
    return Json::writeString(compact, write(player));
}

Player playerFromJson(const std::string& text)
{
    Json::Value json;
    // Throws jsoncpp's exception when the text is not JSON, so `read` only sees a parsed document.
    std::istringstream(text) >> json;
    Player player;
    read(json, player);
    return player;
}

} // namespace pipwall::server
