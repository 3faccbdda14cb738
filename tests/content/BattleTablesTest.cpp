// The tables that a battle reads. The game takes a missing row for zeros, so only these tests would notice one.
#include "BakedTables.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace pipwall::test {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

constexpr int TUTORIAL_EXTRA_MONSTER = 400036; // the tutorial loads its skeleton besides the first map's
constexpr const char* SKILL_EFFECT_KEYS[] = {"effect", "hardModeEffect", "nightMareModeEffect"};

// A monster without a skill has the id 0 and gets the shared null value. Reading a field of that
// gives null again, which counts as 0, so callers can ask for its type or mode without a check.
const Json::Value& skillOf(const Json::Value& monsterId)
{
    const Json::Value& skillId = row("monster", monsterId)["skillId"];
    return skillId == 0 ? Json::Value::nullSingleton() : row("monsterSkill", skillId);
}

std::set<int> kindsOf(const Json::Value& waves)
{
    std::set<int> kinds;
    for (const Json::Value& group : groupsOf(waves))
        kinds.insert(group["id"].asInt());
    return kinds;
}

// Checks one group of a wave. A missing monster or item row ends the test with the exception from
// row, while a wrong value is recorded as a failure.
void expectSoundGroup(const Json::Value& group)
{
    SCOPED_TRACE("monster " + group["id"].asString());
    const bool shoots = row("monster", group["id"])["atkType"] != 0;
    EXPECT_GT(group["hp"].asInt(), 0);
    EXPECT_GT(group["atk"].asInt(), 0);
    EXPECT_GE(group["speed"].asInt(), 3) << "a slow would round its step down to nothing";
    EXPECT_GE(group["atkInterval"].asDouble(), 0.1);
    // Compares two truth values, so it fails both for a shooter without a bullet speed and for a
    // bullet speed on a monster that does not shoot.
    EXPECT_EQ(group["bulletSpeed"].asInt() > 0, shoots);
    for (const Json::Value& drop : group["dropInfo"]) {
        const bool isItem = drop[1] == 3;
        EXPECT_GT(drop[0].asInt(), 0);
        // A drop has four entries, or five when its second is 3, with an item id as the extra one.
        // The length is asserted because the next check counts back from the end to find the last
        // two.
        ASSERT_EQ(drop.size(), isItem ? 5u : 4u);
        EXPECT_LE(drop[drop.size() - 2].asInt(), drop[drop.size() - 1].asInt());
        // Called for its exception alone: the item has to exist.
        if (isItem)
            row("item", drop[2]);
    }
}

TEST(BattleTables, EveryMapHasItsWavesAndABossInEveryMode)
{
    const int first = table("config")["firstMapId"].asInt();
    const int last = table("config")["lastMapId"].asInt();
    // With the row lookups in the loop this proves that the ids run from first to last without
    // gaps and that the table holds no others.
    ASSERT_EQ(static_cast<int>(table("map").size()), last - first + 1);

    for (int id = first; id <= last; ++id) {
        EXPECT_EQ(row("map", id)["id"], id);
        EXPECT_THAT(row("map", id)["mapDes"].asString(), HasSubstr("@1"));
        for (const char* waveTable : CAMPAIGN_WAVE_TABLES) {
            SCOPED_TRACE(waveTable + (' ' + std::to_string(id)));
            const Json::Value& waves = row(waveTable, id);
            int bosses = 0;
            for (const Json::Value& group : groupsOf(waves)) {
                expectSoundGroup(group);
                // Counts single monsters, not groups: one boss group with a cnt of 2 would make
                // two bosses and fail.
                bosses += row("monster", group["id"])["isBoss"].asInt() * group["cnt"].asInt();
            }
            EXPECT_EQ(bosses, 1);
            EXPECT_LE(kindsOf(waves).size(), 4u);
        }
    }
    for (const Json::Value& group : groupsOf(row("mapWaveSpecial", 600001)))
        expectSoundGroup(group);
}

TEST(BattleTables, EveryMonsterAndEverySkillTypeIsMet)
{
    // Only the special wave and the mapWave table count here, so a monster that appears in just
    // the other two modes fails the size check.
    std::set<int> met = kindsOf(row("mapWaveSpecial", 600001));
    for (const Json::Value& waves : table("mapWave"))
        met.merge(kindsOf(waves));
    EXPECT_EQ(met.size(), table("monster").size());

    std::map<int, std::set<int>> typesByMode;
    // Monsters without a skill are skipped, or they would add a type 0 to mode 0.
    for (int id : met)
        if (const Json::Value& skill = skillOf(id); !skill.isNull())
            typesByMode[skill["mode"].asInt()].insert(skill["type"].asInt());
    // Compared as a whole, so a type that is missing, new or filed under another mode fails.
    const std::map<int, std::set<int>> expected = {{0, {10, 17, 20, 21, 28}},
                                                   {1, {9, 11, 12, 13, 19, 26, 27, 30}},
                                                   {2, {14, 15, 22, 24, 25}},
                                                   {3, {16, 18, 23, 29, 31}}};
    EXPECT_EQ(typesByMode, expected);
}

TEST(BattleTables, SkillsHaveWhatTheirTypesRead)
{
    for (const std::string& id : table("monster").getMemberNames()) {
        SCOPED_TRACE("monster " + id);
        const Json::Value& monster = row("monster", id);
        // Holds in both directions: a monster that attacks from afar names a file, and any other
        // has the text "null". The next line ties type 2 to a picture in the same way.
        EXPECT_EQ(monster["atkType"] != 0, monster["atkFileName"] != "null");
        EXPECT_EQ(monster["atkType"] == 2, monster["atkFileName"].asString().ends_with(".png"));

        const Json::Value& skill = skillOf(id);
        const int type = skill["type"].asInt();
        EXPECT_TRUE(skill["mode"].asInt() == 0 || skill["cd"].asInt() > 0) << "a timer of no ticks never fires";
        // Exactly these three types carry two trigger values. A monster without a skill has type 0
        // and an empty trigger, so it passes.
        EXPECT_EQ(skill["trigger"].size() == 2, type == 11 || type == 25 || type == 27);
        EXPECT_TRUE(type != 31 || monster["atkType"] == 1) << "its shot is a skeleton";
        for (const char* key : {"des", "des2", "des3"})
            EXPECT_THAT(skill[key].asString(), Not(HasSubstr("@")));

        // These types summon the monster whose config row is named by spineName. That row repeats
        // its key as the id and drops nothing, and its own skill may not be one of these two
        // types, or summoned monsters could summon in turn.
        if (type == 14 || type == 22) {
            const Json::Value& summoned = row("config", skill["spineName"]);
            EXPECT_EQ(summoned["id"].asString(), skill["spineName"].asString());
            EXPECT_TRUE(summoned["dropInfo"].empty());
            EXPECT_THAT(skillOf(summoned["id"])["type"].asInt(), Not(AnyOf(14, 22)));
            expectSoundGroup(summoned);
        }
        // The second element of each effect lists monster ids, and row throws for one that does
        // not exist.
        if (type == 26)
            for (const char* key : SKILL_EFFECT_KEYS)
                for (const Json::Value& counted : skill[key][1])
                    row("monster", counted);
    }
}

TEST(BattleTables, AMergeNeverLosesDamage)
{
    const Json::Value& config = table("config");
    for (const Json::Value& mage : table("magician")) {
        const auto shot = [&](int pips) {
            const Json::Value& die = row("dice", mage["elementType"].asString() + '-' + std::to_string(pips));
            return mage["atkBase"].asDouble() + die["atkBase"].asDouble();
        };
        // A merge turns two dice of equal pips into one with a pip more and leaves a cell empty,
        // which still adds a share of a one-pip shot. If shot(1) were 10 and the rate 0.5, shot(2)
        // would have to be at least 2 * 10 - 5 = 15.
        const double emptyCell = shot(1) * config["grayDamageRate"].asDouble();
        for (int pips = 1; pips < 6; ++pips)
            EXPECT_GE(shot(pips + 1) + emptyCell, 2 * shot(pips)) << mage["name"].asString() << ' ' << pips;
    }
}

TEST(BattleTables, EveryBuffTypeIsInItsPool)
{
    std::vector<std::vector<int>> pools;
    for (const Json::Value& pool : table("battleBuff")) {
        pools.emplace_back();
        for (const Json::Value& buff : pool)
            pools.back().push_back(buff["effectType"].asInt());
    }
    // The lists are compared in order, so a repeated or misplaced type fails as well as a missing
    // one.
    const std::vector<std::vector<int>> expected = {{1, 2, 3}, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}};
    EXPECT_EQ(pools, expected);
}

TEST(BattleTables, TheTutorialBattleHasWhatItsScriptNeeds)
{
    const Json::Value& config = table("config");
    // The monsters of the first map are loaded anyway, so the scripted ones must be among them or
    // be the one extra.
    const std::set<int> cached = kindsOf(row("mapWave", config["firstMapId"]));
    for (const char* key : {"tutMonster", "tutIceMonster", "tutWindMonster", "tutSoilMonster"}) {
        const Json::Value& group = row("config", key);
        expectSoundGroup(group);
        EXPECT_TRUE(cached.contains(group["id"].asInt()) || group["id"] == TUTORIAL_EXTRA_MONSTER) << key;
    }
    // The extra monster does not shoot, and its skill names no skeleton, so its own skeleton is
    // all it needs.
    EXPECT_EQ(row("monster", TUTORIAL_EXTRA_MONSTER)["atkType"], 0);
    EXPECT_EQ(skillOf(TUTORIAL_EXTRA_MONSTER)["spineName"], "null");
    EXPECT_EQ(skillOf(config["tutIceMonster"]["id"])["mode"], 1);
    EXPECT_THAT(skillOf(config["tutWindMonster"]["id"])["mode"].asInt(), AnyOf(2, 3));

    // Each roll costs more than the last by a fixed part of the base. With a base of 10 and a rate
    // of 0.5, the six rolls would cost 10 + 15 + 20 + 25 + 30 + 35 = 135, which the starting coins
    // have to cover.
    double scriptedRolls = 0;
    for (int roll = 0; roll < 6; ++roll)
        scriptedRolls += config["rollDiceCostBase"].asDouble() * (1 + config["rollDiceCostRate"].asDouble() * roll);
    EXPECT_GE(config["battleCoin"].asDouble(), scriptedRolls);
    EXPECT_GT(config["buffPerWave"].asInt(), 1);
    // The talents must unlock on a map after the first, and the lookup below makes sure that this
    // map exists.
    EXPECT_GT(config["tut45UnlockCondition"].asInt(), config["firstMapId"].asInt());
    row("map", config["tut45UnlockCondition"]);
}

} // namespace
} // namespace pipwall::test
