// The tables behind the home screen: levels, talents, equipment, rewards and texts.
#include "BakedTables.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace pipwall::test {
namespace {

using testing::HasSubstr;

std::set<int> range(int first, int last)
{
    std::set<int> values;
    for (int value = first; value <= last; ++value)
        values.insert(value);
    return values;
}

/// What a won battle drops on average, by item id; gold is under 0.
std::map<int, double> meanDrops(const Json::Value& waves)
{
    std::map<int, double> amounts;
    for (const Json::Value& group : groupsOf(waves)) {
        // The first entry of a drop is a weight, so its chance is its share of this total: weights
        // 1 and 3 give 0.25 and 0.75.
        double total = 0;
        for (const Json::Value& drop : group["dropInfo"])
            total += drop[0].asDouble();
        for (const Json::Value& drop : group["dropInfo"]) {
            // The bounds of the amount are read from the end because a drop of kind 3 has an item
            // id before them. With cnt 4, bounds 2 and 6 and a chance of 0.25, it adds 4 * 4 *
            // 0.25 = 4.
            const double mean = (drop[drop.size() - 2].asDouble() + drop[drop.size() - 1].asDouble()) / 2;
            // Kind 2 is left out, kind 3 counts under its item id, and what remains goes to key 0.
            if (drop[1] != 2)
                amounts[drop[1] == 3 ? drop[2].asInt() : 0] += group["cnt"].asInt() * mean * drop[0].asInt() / total;
        }
    }
    return amounts;
}

TEST(PlayerTables, AFewBattlesPayForTheNextLevelsAtEveryStage)
{
    const Json::Value& config = table("config");
    // Item drops count only by this share: a dropTypeMax of 3 among 12 items would be a quarter.
    const double keptShare = config["dropTypeMax"].asDouble() / table("item").size();
    // The count runs on through all the wave tables, so the first stage of the second table
    // follows the last of the first. Row 0 of the cost tables is not read.
    int level = 0;
    for (const char* waveTable : CAMPAIGN_WAVE_TABLES) {
        for (const Json::Value& waves : table(waveTable)) {
            SCOPED_TRACE("stage " + std::to_string(++level));
            const Json::Value& mageCost = table("magicianExp")[level];
            const Json::Value& diceCost = table("diceExp")[level];
            // This must not be const, as operator[] adds a 0 for an item that the stage does not
            // drop. A cost divided by it then gives infinity, which fails the upper bound.
            std::map<int, double> drops = meanDrops(waves);
            const auto aFewBattles = testing::AllOf(testing::Gt(1), testing::Lt(5));

            // With costs of 60 and 40 gold and 200 gold a battle, this is 5 * 100 / 200 = 2.5,
            // inside the open range from 1 to 5.
            EXPECT_THAT(5 * (mageCost[1].asInt() + diceCost[1].asInt()) / drops[0], aFewBattles);
            for (const Json::Value& mage : table("magician")) {
                const int book = mage["lvUpItemIndex"].asInt();
                const int orb = config["diceLvUpItems"][mage["elementType"].asString()].asInt();
                EXPECT_THAT(mageCost[0].asInt() / (drops[book] * keptShare), aFewBattles);
                EXPECT_THAT(diceCost[0].asInt() / (drops[orb] * keptShare), aFewBattles);
            }
        }
    }
}

TEST(PlayerTables, EachElementHasItsMageTalentsAndShots)
{
    const Json::Value& config = table("config");
    const unsigned pointCounts = config["talentMax"].asUInt() + 1;
    std::map<int, std::vector<int>> types;
    for (const Json::Value& talent : table("talent")) {
        types[talent["element"].asInt()].push_back(talent["type"].asInt());
        EXPECT_EQ(talent["effect"].size(), pointCounts);
        EXPECT_TRUE(talent["type"] != 1 || talent["effect"][0] == 100) << "type 1 multiplies all damage";
    }
    const std::map<int, std::vector<int>> expected = {
        {1, {1, 2}}, {2, {1, 3, 4}}, {3, {1, 5, 6}}, {4, {1, 7}}, {5, {1, 8, 9}}};
    EXPECT_EQ(types, expected);

    // The shots must be among the skeletons that are loaded once for all screens.
    const std::string shotPrefixes[] = {"huoqiu_", "lei", "shui", "feng", "jingji"};
    for (int element = 1; element <= 5; ++element) {
        const std::string key = std::to_string(element);
        EXPECT_EQ(row("magician", 100000 + element)["elementType"], element);
        EXPECT_EQ(config["diceShap"][key].size(), pointCounts);
        for (const Json::Value& shape : config["diceShap"][key])
            EXPECT_THAT(shape.asString(), testing::MatchesRegex(shotPrefixes[element - 1] + "[1-5]"));
        // The list counts elements from 0, the row keys from 1: for element 2, entry 1 must be ten
        // times the growth in row "2-1".
        EXPECT_DOUBLE_EQ(config["diceAtkGrows"][element - 1].asDouble(),
                         10 * row("dice", key + "-1")["atkGrowth"].asDouble());
    }
}

TEST(PlayerTables, EquipmentCoversEverySlotQualityAndEffect)
{
    std::set<int> places;
    std::set<int> effectTypes;
    for (const Json::Value& piece : table("equipment")) {
        EXPECT_EQ(row("equipment", piece["id"]), piece);
        // Four types of six qualities get the numbers 1 to 24; type 2 in quality 3 is 9.
        places.insert((piece["type"].asInt() - 1) * 6 + piece["quality"].asInt());
        const unsigned valueCount = piece["type"] == 4 ? 2 : 1;
        for (int element = 0; element < 5; ++element) {
            effectTypes.insert(piece["effectType"][element].asInt());
            EXPECT_EQ(piece["effectValue"][element].size(), valueCount);
            EXPECT_THAT(piece["effectDes"][element].asString(), HasSubstr('@' + std::to_string(valueCount)));
        }
    }
    EXPECT_EQ(places, range(1, 24));
    EXPECT_EQ(effectTypes, range(1, 12));
}

TEST(PlayerTables, AchievementsCoverEveryCounterAndRewardType)
{
    std::set<int> counters;
    std::set<int> rewardTypes;
    for (const Json::Value& achievement : table("achievement")) {
        SCOPED_TRACE(achievement["name"].asString());
        EXPECT_EQ(row("achievement", achievement["type"]), achievement);
        counters.insert(achievement["type"].asInt());
        rewardTypes.insert(achievement["rewardType"].asInt());
        const Json::Value& goals = achievement["goals"];
        EXPECT_EQ(goals.size(), achievement["rewards"].size());
        EXPECT_TRUE(std::is_sorted(goals.begin(), goals.end()));
        // An unlockType of 0 leaves unlockGoals unread; otherwise the goal must be the number of
        // an existing map.
        if (achievement["unlockType"] != 0) {
            EXPECT_THAT(range(1, table("map").size()), testing::Contains(achievement["unlockGoals"][0].asInt()));
        }
    }
    std::set<int> expectedCounters = range(1, 25);
    expectedCounters.insert({28, 41, 59, 60, 61, 62, 63});
    EXPECT_EQ(counters, expectedCounters);
    std::set<int> expectedRewards = range(1, 12);
    expectedRewards.insert({14, 15, 16, 17, 18, 19, 20, 22});
    EXPECT_EQ(rewardTypes, expectedRewards);
}

TEST(PlayerTables, RewardsNameKnownThings)
{
    const auto expectKnown = [](const Json::Value& rewards) {
        EXPECT_FALSE(rewards.empty());
        for (const Json::Value& reward : rewards) {
            EXPECT_THAT(reward[0].asInt(), testing::AnyOf(1, 2, 3, 4));
            // Kinds 1 and 2 name no row. For 3 and 4 the look-up is itself the check, so its
            // result is dropped.
            if (reward[0].asInt() > 2)
                row(reward[0] == 3 ? "item" : "equipment", reward[1]);
        }
    };
    EXPECT_EQ(table("config")["sevenDaysRewards"].size(), 7u);
    expectKnown(table("config")["sevenDaysRewards"]);
    for (const Json::Value& map : table("map"))
        for (const char* key : {"offlineDrop", "offlineDropHard", "offlineDropNightMare"})
            expectKnown(map[key]);
    for (const Json::Value& photo : table("photo"))
        EXPECT_EQ(row("photo", photo["id"]), photo);
}

TEST(PlayerTables, EveryRandomNameIsAcceptable)
{
    for (const Json::Value& first : table("randName")[0]) {
        for (const Json::Value& second : table("randName")[1]) {
            const std::string name = first.asString() + second.asString();
            // Three such characters are 9 bytes and count as 4, since the division drops the half.
            const int length = static_cast<int>(name.size()) / 2; // a character of three bytes counts 1.5
            EXPECT_GE(length, table("config")["minNameLength"].asInt()) << name;
            EXPECT_LE(length, table("config")["maxNameLength"].asInt()) << name;
        }
    }
}

TEST(PlayerTables, EveryTutorialStepHasARowAndEveryTipBoxAText)
{
    for (int step = 0; step <= 82; ++step) {
        const Json::Value& shown = row("tutorial", step);
        EXPECT_THAT(range(1, 8), testing::Contains(shown["type"].asInt())) << step;
        // This holds both ways: types 1 and 8 must have a text, and the other types must have
        // none.
        EXPECT_EQ(shown["type"] == 1 || shown["type"] == 8, !shown["tips"].asString().empty()) << step;
    }
}

// An enumeration cannot be walked, so this reads the lines "Name = id, ///< first value, second value" of its header.
TEST(PlayerTables, EveryTipThatTheCodeNamesHasATextWithItsPlaceholders)
{
    std::ifstream header(SOURCE_DIR "/Classes/Game/data/Tip.h");
    std::set<int> named;
    for (std::string line; std::getline(header, line);) {
        int id = 0;
        // The skipped word does not count as a result, so 1 means that the number was read. Blank
        // lines and lines without the equals sign give another value and are passed over.
        if (std::sscanf(line.c_str(), " %*s = %d,", &id) != 1)
            continue;
        named.insert(id);
        const std::string text = row("tips", id).asString();
        if (line.find("///<") != std::string::npos) {
            // The comma after the id counts too, which makes the commas equal to the values:
            // "Level = 7, ///< name, level" has two and needs "@2".
            EXPECT_THAT(text, HasSubstr('@' + std::to_string(std::ranges::count(line, ',')))) << line;
        }
    }
    // Each id read above has been looked up, so equal counts mean that no text is left without a
    // name. A header that cannot be opened also shows here, with a count of 0.
    EXPECT_EQ(named.size(), table("tips").size());
}

} // namespace
} // namespace pipwall::test
