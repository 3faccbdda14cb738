/*
 * Checks how the configuration tables are loaded from JSON, cached and looked up, and how player
 * preferences outlive a restart. Tests feed the tables either by writing files into a sandbox and
 * having tables() load them, or by assigning parsed JSON straight to its fields, and then read the
 * getters. The state sits in one shared GameStatic, which is destroyed where the next use has to
 * build a fresh one. The last test covers how JSON is written to a stream.
 */
#include "ClientFixture.h"

#include "../../framework/support/Sandbox.h"
#include "Game/data/AdPosition.h"
#include "Game/shell/Settings.h"
#include "engine/files/UserDefaults.h"

namespace pipwall {
namespace {

using testing::ElementsAre;

class GameStaticTest : public ClientFixture {
protected:
    void writeTable(const std::string& name, const std::string& text)
    {
        _sandbox.write("package/json/" + name + ".json", text);
    }

    // The old GameStatic goes first and the defaults are opened from the same path each time, so
    // what the next instance remembers must have come through that store.
    void restartAs(int userId)
    {
        GameStatic::destroyShared();
        UserDefaults::shared().open(_sandbox.place("writable/defaults"));
        GameLayer::instance()->set_userId(userId);
    }

    /// The battle's skeletons without the ones that every battle has.
    static Texts monsterSkeletons(int mapId)
    {
        const Texts& all = tables().getBattleSpinesToCache(mapId);
        // "diceFly" ends the common part and must be in the list: if find returned end(), adding
        // one would step past it.
        return {std::ranges::find(all, "diceFly") + 1, all.end()};
    }

private:
    const Sandbox _sandbox;
};

TEST_F(GameStaticTest, TheEarlyTablesAreLoadedAndIndexedOncePerConfigurationCheck)
{
    writeTable("tips", R"({"47": "+@1 gold"})");
    // Groups 1 and 2 feed the two lists checked below; the row with group 9 must land in neither.
    writeTable("achievement", R"({"2": {"type": 2, "group": 1}, "10": {"type": 10, "group": 1},
                                  "1": {"type": 1, "group": 1}, "3": {"type": 3, "group": 2}, "4": {"group": 9}})");
    // Rows a and b share type 2 and quality 3 and are looked up at [1][2], one less than each. Row
    // c lacks both fields and d is plain text, and neither may upset the index.
    writeTable("equipment", R"({"a": {"id": 1, "type": 2, "quality": 3}, "b": {"id": 2, "type": 2, "quality": 3},
                                "c": {"id": 3}, "d": "not a row"})");
    tables().designLoadOver();
    writeTable("tips", R"({"19": "new"})");
    // This call reloads nothing, because the tables count as current until setIsDesignNew(false).
    // Tip 19 therefore stays unknown at first.
    tables().designLoadOver();

    EXPECT_EQ(tipText(Tip::GoldGained, 5), "+5 gold");
    EXPECT_EQ(tipText(Tip::NotEnoughGold), "NO_TIP");
    EXPECT_EQ(tables().equipIndexReflex[1][2].asInt(), 2);

    tables().setIsDesignNew(false);
    tables().designLoadOver();

    EXPECT_EQ(tipText(Tip::NotEnoughGold), "new");
    std::vector<int> basicTypes;
    for (JsonView row : tables().basicAchieveCfg)
        basicTypes.push_back(row["type"].asInt());
    // The order is numeric, as text order would put 10 before 2. Three entries after two loads
    // show that the list is rebuilt, not appended to.
    EXPECT_THAT(basicTypes, ElementsAre(1, 2, 10));
    EXPECT_EQ(tables().functionalAchieveCfg.size(), 1);
}

TEST_F(GameStaticTest, BrokenTablesHaveNoRows)
{
    writeTable("dice", R"({"2-6": {"atkBase": 9}})");
    writeTable("map", R"({"1": {"name": "half)");
    // This list has an element 1, yet getMonsterCfg(1) must find nothing: a table has to be an
    // object to have rows.
    writeTable("monster", "[1, 2]");
    // The first wave is a number and the second gives its monster a list as id, so collecting the
    // skeletons meets a wrong type at both levels.
    writeTable("mapWave", R"({"1": [7, [{"id": []}]]})");
    tables().loadConfigs();

    EXPECT_EQ(tables().getDiceCfg(2, 6)["atkBase"].asInt(), 9);
    EXPECT_TRUE(tables().getMapCfg(1).isNull());
    EXPECT_TRUE(tables().getMonsterCfg(1).isNull());
    EXPECT_TRUE(tables().getItemCfg(-1).isNull());
    EXPECT_THAT(tables().getMainLayerSpinesToCache(), testing::Not(testing::Contains("")));
    EXPECT_NO_THROW(tables().getBattleSpinesToCache(1));
}

TEST_F(GameStaticTest, TheWavesFollowTheModeUnlessTheGoldBattleIsOn)
{
    writeTable("mapWave", R"({"5": "normal"})");
    writeTable("mapWaveHard", R"({"5": "hard"})");
    writeTable("mapWaveNightMare", R"({"5": "nightmare"})");
    writeTable("mapWaveSpecial", R"({"600001": "gold"})");
    tables().loadConfigs();

    // Mode 4 has no table, so its waves read as an empty text.
    for (const auto& [mode, waves] : {std::pair{1, "normal"}, {2, "hard"}, {3, "nightmare"}, {4, ""}}) {
        tables().setCurrentMapMode(mode);
        EXPECT_EQ(tables().getMapWaveCfg(5).asString(), waves);
    }
    EXPECT_EQ(tables().getCurrentMapModeLable(), "Unkown Mode");
    tables().setSpecialBattleMode(SPECIAL_BATTLE_MODE_GOLD);
    // The gold battle overrides the mode, which is still 4, and reads row 600001 although map 5 is
    // asked for.
    EXPECT_EQ(tables().getMapWaveCfg(5).asString(), "gold");
}

TEST_F(GameStaticTest, PreferencesSurviveARestartAndTheMapModeIsKeptPerUser)
{
    restartAs(7);
    // With no photo stored yet, the getter falls back to this value. The 5 stored later wins over
    // it, for user 8 too.
    model().userData.edit("user_photo") = 2;
    EXPECT_EQ(tables().getUserCurPhoto(), 2);
    EXPECT_TRUE(tables().showAct && tables().getIsShakeOn() && !tables().annShowed);
    tables().setCurrentMapMode(MAP_MODE_NIGHTMARE);
    tables().setShowAct(false);
    tables().setAnnShowed(true);
    tables().setUserCurPhoto(5);
    tables().setClickShowTips(11, true);
    EXPECT_EQ(takePosts(), Posts{MSG_PHOTO_CHANGED});

    restartAs(8);
    EXPECT_EQ(tables().getCurrentMapMode(), MAP_MODE_NORMAL);
    EXPECT_EQ(tables().getUserCurPhoto(), 5);
    EXPECT_TRUE(!tables().showAct && tables().annShowed);
    EXPECT_TRUE(tables().clickShowTips(11) && !tables().clickShowTips(12));

    restartAs(7);
    EXPECT_EQ(tables().getCurrentMapModeLable(), "噩梦模式");
}

TEST_F(GameStaticTest, AdPositionsTakeTheirIdsFromTheSettings)
{
    Settings::shared().adPositions = {{"fullPs", "111"}, {"bigWheel", "222"}};
    // Destroying the instance after the settings have changed makes the next use build one that
    // sees them.
    GameStatic::destroyShared();

    EXPECT_EQ(adPositionId(AD_POS_FULL_PS), "111");
    EXPECT_EQ(adPositionId(AD_POS_BIG_WHEEL), "222");
    EXPECT_NE(adPositionId(AD_POS_REVIVE), adPositionId(AD_POS_SIGN_TIMES));
    EXPECT_EQ(tables().getAdsPositionName("111"), "补充体力");
    EXPECT_EQ(tables().getAdsPositionName("222"), "");
}

TEST_F(GameStaticTest, ABattlePreloadsEachMonsterWithItsAttackSkillAndSummons)
{
    // Monster 9 brings arrow and, through skill 1, chain. Monster 10 has atkType 2, so its sprite
    // is left out, but its skill leads to 11, which is in no wave. The skill name "null" adds
    // nothing.
    tables().mapWaveCfg = json(R"({"1": [[{"id": 9}, {"id": 400038}], [{"id": 9}, {"id": 10}]], "2": [[{"id": 77}]]})");
    tables().monsterCfg = json(R"({"9": {"atkType": 1, "atkFileName": "arrow", "skillId": 1},
                                   "10": {"atkType": 2, "atkFileName": "sprite", "skillId": 2},
                                   "11": {"skillId": 3}, "400038": {"atkType": 1, "skillId": 4}})");
    tables().monsterSkillCfg = json(R"({"1": {"type": 24, "spineName": "chain"}, "2": {"type": 22, "spineName": "11"},
                                        "3": {"type": 14, "spineName": "10"}, "4": {"type": 9, "spineName": "null"}})");

    // 10 and 11 summon each other.
    const Texts expected = {"10",           "11", "400038", "400038_heiqiu", "400038_hongqiu",
                            "400038_lvqiu", "9",  "arrow",  "chain",         "lockAtkEffect"};
    EXPECT_EQ(monsterSkeletons(1), expected);
    // Map 2 still gets the list of map 1, which is kept until removeBattleLayerSpine() drops it.
    // Monster 77 has no row and is still listed under its own id.
    EXPECT_EQ(monsterSkeletons(2), expected);
    tables().removeBattleLayerSpine();
    EXPECT_THAT(monsterSkeletons(2), ElementsAre("77"));
}

TEST_F(GameStaticTest, TheOtherPreloadListsDoNotGrowWhenAskedTwice)
{
    tables().mapCfg = json(R"({"1": {"spineName": "forest"}, "2": {"spineName": "null"}})");
    tables().magicianCfg = json(R"({"1": {"lihuiSpineName": "portrait"}})");
    tables().configCfg = json(R"({"diceBulletSound": {"1": ["a", "b"], "2": ["d"]}, "masterSkillSound": {"1": ["c"]},
                                  "battleWinSound": "e"})");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(tables().getCommonSpinesToCache().size(), 32u);
        // The names come sorted, not table by table: c is from the second table and d from the
        // first. A plain text counts as one name.
        EXPECT_THAT(tables().getBattleEffectToLoad(), ElementsAre("a", "b", "c", "d", "e"));
        const Texts& home = tables().getMainLayerSpinesToCache();
        // ASSERT ends the test on a wrong size, so the indexes 5 and 6 stay within the list.
        ASSERT_EQ(home.size(), 13u);
        EXPECT_EQ(home[5] + ' ' + home[6], "forest portrait");
    }
}

// A list is written as its count and then its elements, so [[1, -2], null] becomes 2, 2, 1, -2, 0,
// with null written like an empty list. Elements that cannot be written still count: a fraction, a
// boolean and an unsigned integer leave just the 3.
TEST(JsonEncoding, WritesListsSignedIntegersAndTextsOnly)
{
    Json::Value withGaps;
    // Setting index 2 makes a list of three whose first two elements are null, hence the two zeros
    // expected.
    withGaps[2] = 9;
    const std::pair<JsonTree, Fields> cases[] = {
        {json(R"([3, "ab"])"), {2, 3, "ab"}},
        {json("[[1, -2], null]"), {2, 2, 1, -2, 0}},
        {jsonList(1.5, true, 4u), {3}},
        {json(R"({"a": 1})"), {}},
        {withGaps, {3, 0, 0, 9}},
    };
    for (const auto& [value, expected] : cases) {
        ZrOutputStream stream;
        GameStatic::decodeJsonToSteam(value, stream);
        EXPECT_EQ(bytesOf(stream), bytesOf(wire(expected))) << value.value().toStyledString();
    }
}

} // namespace
} // namespace pipwall
