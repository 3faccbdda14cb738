/*
 * Spreads compact JSON sources into full table rows for dice, equipment, skills and level costs.
 * Each expand function builds a new table from its source alone and shares no state with the
 * others. Keys read through `member` and `list` have to be there, with the exact number of
 * entries, or the call throws; those read with `get` may be left out and take a default. Elements,
 * faces, slots and qualities count from 1 in the finished rows but from 0 in the source lists,
 * hence the shifts by one.
 */
#include "Families.h"

#include "Source.h"

#include <array>
#include <stdexcept>

namespace pipwall::bake::tables {
namespace {

constexpr Json::ArrayIndex MAX_PIPS = 6;
constexpr Json::ArrayIndex QUALITY_COUNT = 6;
// A piece's id is the base, plus 1000 for each slot, plus the quality: slot 2 with quality 5 gives
// 702005. Ids stay unique as long as qualities stay below 1000.
constexpr int EQUIPMENT_ID_BASE = 700000;
constexpr int EQUIPMENT_IDS_PER_SLOT = 1000;

struct SkillKeys {
    const char* effect;
    const char* des;
};
// The order here is the order of a skill's "effects": the first entry fills the first pair of
// keys, and so on.
constexpr std::array<SkillKeys, 3> SKILL_KEYS_BY_MODE = {
    {{"effect", "des"}, {"hardModeEffect", "des2"}, {"nightMareModeEffect", "des3"}}};

Json::Value makePiece(const Json::Value& slotSource, int slot, int quality)
{
    const Json::Value& name = list(slotSource, "names", QUALITY_COUNT)[quality - 1];
    Json::Value piece;
    piece["id"] = EQUIPMENT_ID_BASE + EQUIPMENT_IDS_PER_SLOT * slot + quality;
    piece["type"] = slot;
    piece["quality"] = quality;
    piece["name"] = name;
    piece["clickDes"] = name.asString() + '\n' + member(slotSource, "des").asString();
    piece["atkPower"] = list(slotSource, "atkPower", QUALITY_COUNT)[quality - 1];
    // The three lists run in parallel: one index means the same effect in each. Only the value
    // depends on the quality.
    for (const Json::Value& effect : list(slotSource, "effects", ELEMENT_COUNT)) {
        piece["effectType"].append(member(effect, "type"));
        piece["effectDes"].append(member(effect, "des"));
        piece["effectValue"].append(list(effect, "values", QUALITY_COUNT)[quality - 1]);
    }
    return piece;
}

// The game shows a skill's text as it stands, so the numbers go in here.
std::string describeSkill(const std::string& pattern, const Json::Value& effect)
{
    std::string text = pattern;
    // "@1" stands for the first entry of `effect`, "@2" for the second: with [3, 20], "@2%"
    // becomes "20%". The search goes on from the inserted number, which holds no '@' itself.
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
        // A lone '@' at the very end reads the string's terminating zero, so the index is negative
        // and throws below, as does a place beyond the end of the list.
        const int index = text[at + 1] - '1';
        if (index < 0 || !effect[index].isInt())
            throw std::runtime_error("no whole number to fill into \"" + pattern + '"');
        text.replace(at, 2, std::to_string(effect[index].asInt()));
    }
    return text;
}

int costAt(const Json::Value& coefficients, int level)
{
    // A quadratic in the steps above level 1. Coefficients [10, 5, 2] cost 10 at level 1, and 10 +
    // 15 + 18 = 43 at level 4.
    const double steps = level - 1;
    return rounded(coefficients[0].asDouble() + coefficients[1].asDouble() * steps +
                   coefficients[2].asDouble() * steps * steps);
}

} // namespace

Json::Value expandDice(const Json::Value& source)
{
    Json::Value table;
    for (Json::ArrayIndex element = 0; element < ELEMENT_COUNT; ++element) {
        const Json::Value& die = list(source, "elements", ELEMENT_COUNT)[element];
        for (Json::ArrayIndex face = 0; face < MAX_PIPS; ++face) {
            // Keys run from "1-1" to "5-6", element first, which makes 30 rows.
            Json::Value& row = table[std::to_string(element + 1) + '-' + std::to_string(face + 1)];
            row["atkBase"] = list(die, "atkBase", MAX_PIPS)[face];
            row["atkGrowth"] = member(source, "atkGrowth");
            row["atkType"] = member(die, "atkType");
            // The bullet scale depends on the face alone and is shared by the elements; the effect
            // belongs to the element and the face.
            row["atkEffect"] =
                makeList({list(source, "bulletScale", MAX_PIPS)[face], list(die, "effect", MAX_PIPS)[face]});
            row["bulletSpeed"] = member(die, "bulletSpeed");
        }
    }
    return table;
}

Json::Value expandEquipment(const Json::Value& source)
{
    Json::Value table;
    // The slot is the entry's position in the source, so moving an entry gives its pieces other
    // ids.
    int slot = 0;
    for (const Json::Value& slotSource : source) {
        ++slot;
        for (int quality = 1; quality <= static_cast<int>(QUALITY_COUNT); ++quality) {
            const Json::Value piece = makePiece(slotSource, slot, quality);
            table[piece["id"].asString()] = piece;
        }
    }
    return table;
}

Json::Value expandSkills(const Json::Value& source)
{
    Json::Value table;
    for (const std::string& id : source.getMemberNames()) {
        const Json::Value& skill = source[id];
        Json::Value& row = table[id];
        row["type"] = member(skill, "type");
        row["mode"] = member(skill, "mode");
        row["cd"] = skill.get("cd", 0);
        row["trigger"] = skill.get("trigger", makeList({}));
        row["spineName"] = skill.get("spineName", "null");
        Json::ArrayIndex mode = 0;
        for (const SkillKeys& keys : SKILL_KEYS_BY_MODE) {
            const Json::Value& effect = list(skill, "effects", SKILL_KEYS_BY_MODE.size())[mode++];
            row[keys.effect] = effect;
            // One "des" pattern serves all the modes; only the numbers filled into it differ.
            row[keys.des] = describeSkill(member(skill, "des").asString(), effect);
        }
    }
    return table;
}

Json::Value expandLevelCosts(const Json::Value& source, const char* track)
{
    const Json::Value& items = list(member(source, track), "items", 3);
    const Json::Value& gold = list(member(source, track), "gold", 3);
    // Row 0 is there so that a level is the index of its own row. With a "maxLevel" of 30 the
    // table ends at row 29, as the last level has no cost to leave it.
    Json::Value table = makeList({makeList({0, 0})});
    for (int level = 1; level < number(source, "maxLevel"); ++level)
        table.append(makeList({costAt(items, level), costAt(gold, level)}));
    return table;
}

} // namespace pipwall::bake::tables
