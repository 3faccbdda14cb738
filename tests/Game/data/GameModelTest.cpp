/*
 * Checks how server replies change the client's model, which messages they post and in what order,
 * and what the model derives locally. Each test starts from the same small tables and the same
 * login body, so most expected numbers are the LOGIN values plus one change. Replies go through
 * succeed, which adds the result code and rejects any alert, or through receive where an alert or
 * an extreme value is part of the case. The last tests set progress, stamina and box fields
 * directly and call the local calculations.
 */
#include "ClientFixture.h"

#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/shell/TutorialManager.h"
#include "framework/core/ZrTime.h"

#include <climits>

namespace pipwall {
namespace {

// Marks fields whose value the tests do not expect to find again. Being an unlikely number, it
// stands out in a failure if the reading slips by one field.
constexpr int SKIP = -77;

// clang-format off
const Fields LOGIN = {
    "Ada", 1000, 50, 3, 67, 1234,                       // name, gold, diamonds, avatar, tutorial step, creation
    13, 4, 0, 0,                                        // map progress
    20, 5000, 2,   6, 7, 8,                             // stamina; gold battles and supplies
    1, 2, 3, 4, 5,                                      // dice levels
    9, 10, 11, 6000, 7000,                              // boxes
    SKIP, 3, 2, 1, 3,                                   // sign-in
    1, "GIFT",   12, 2, 8000,                           // gift codes; talent points, power bonus, limited box
    2,  SKIP, 1, 100001, 4,  SKIP, 2, 100002, 1,        // masters
    SKIP,  1, SKIP, 21, 501, 2,  0, 0, 0, 0,            // talents
    1,  SKIP, 31, 301001, 15,                           // items
    3,  SKIP, 41, 701, 1,  SKIP, 42, 702, 0,  SKIP, 43, 702, 2, // equipment
    SKIP,  2, SKIP, 1, 10, 0,  SKIP, 2, 99, 2,   0,     // achievements; none unlocked
    3,  SKIP, 51, "Gift", "For you", 1, 900, 0, "Post",  SKIP, 5, 6, 1, SKIP, 301001, 7, 1, 701,
        SKIP, 52, "News", "", 2, 901, 0, "Post",
        SKIP, 53, "Old", "", 1, 902, 1, "Post",  SKIP, 1, 2, 0, 0,
};
/// Dice, masters, talent, bonus and the two pieces worn.
constexpr int LOGIN_POWER = 280 + 88 + 2000 + 1000 + 10 + 25;

// The tail of a reply that grants nothing: gold gained and its total, diamonds gained and their
// total, then the counts of items and equipment. The totals repeat the login's 1000 and 50, so no
// change of money is announced.
const Fields NO_REWARD = {SKIP, 0, 1000, 0, 50, 0, 0};
// clang-format on

class GameModelTest : public ClientFixture {
protected:
    GameModelTest()
    {
        numberTheTips();
        // The tables have to be in place before the login is read, because power, effects and red
        // points are worked out from them.
        tables().configCfg = json(R"({"psMax": 5, "psRecoveryInterval": 600, "normalBoxMaxCnt": 3,
            "normalBoxSupplyCD": 600, "tut45UnlockCondition": 13, "diceShap": {"1": ["s0", "s1", "s2", "s3"]}})");
        tables().magicianCfg = json(R"({"100001": {"elementType": 1}, "100002": {"elementType": 2}})");
        tables().talentCfg = json(R"({"501": {"type": 1, "effect": [100, 110, 120, 130]}})");
        tables().equipmentCfg = json(R"({
            "701": {"type": 1, "quality": 1, "atkPower": 10, "effectType": [1, 1], "effectValue": [[5], [6]]},
            "702": {"type": 1, "quality": 2, "atkPower": 25, "effectType": [4, 6], "effectValue": [[1, 2], [3, 4]]}})");
        tables().achievementCfg = json(R"({
            "1": {"type": 1, "goals": [10, 20], "rewards": [5, 6], "rewardType": 1},
            "2": {"type": 2, "goals": [1, 2, 3], "rewards": [1, 2, 4], "rewardType": 12, "unlockType": 1},
            "3": {"type": 3, "goals": [1], "rewards": [1], "rewardType": 22}})");
        tables().basicAchieveCfg = jsonList(tables().achievementCfg[1].value(), tables().achievementCfg[3].value());
        tables().functionalAchieveCfg = jsonList(tables().achievementCfg[2].value());

        // Every test starts behind this login. A misread is reported here but does not stop the
        // test, since EXPECT lets it go on.
        ZrInputStream body = streamOf(bytesOf(wire(LOGIN)));
        model().returnLoginData(body);
        EXPECT_TRUE(body.checkIsSafeRead());
    }

    /// A successful reply, which has to be read to its very end.
    Posts succeed(const std::string& command, const Fields& body)
    {
        // The leading 0 is the result code for success. The order of the returned posts counts, as
        // Posts compares element by element.
        const Posts posted = receive(command, Fields{0} + body);
        EXPECT_TRUE(shownMessageBoxes().empty()) << command;
        return posted;
    }

    // Both helpers look at equipment type 1 only, the one type in these tables. A result of 0
    // means nobody wears the piece, or the slot is empty.
    static int wearerOf(int equipId) { return model().equips[1][equipId]["equipMasterId"].asInt(); }
    static int wornBy(int masterId) { return model().getMasterEquipIdBySlot(masterId, 1); }
};

// Comparing the printed form makes the order of keys irrelevant while the order in arrays still
// counts. As a macro it reports the line of the calling test.
#define EXPECT_JSON(view, text) EXPECT_EQ((view).value().toStyledString(), json(text).value().toStyledString())

TEST_F(GameModelTest, TheLoginFillsEveryTree)
{
    EXPECT_JSON(model().userData, R"({"user_name": "Ada", "user_gold": 1000, "user_diamond": 50, "user_photo": 3,
        "user_tutStep": 67, "user_createTime": 1234, "user_mapProgress": 13, "user_bestWave": 4,
        "user_hardMapProgress": 0, "user_nightMareMapProgress": 0, "user_ps": 20, "user_psSupplyTs": 5000,
        "user_psSupplyTimesLeft": 2, "user_goldBattleChallengeLeft": 6, "user_goldBattleRefreshLeft": 7,
        "user_goldSupplyLeft": 8, "normalBoxcnt": 9, "normalBoxFreeLeft": 10, "normalBoxSupplyLeft": 11,
        "normalBoxSupplyTs": 6000, "betterBoxFreeTs": 7000, "user_sevenDayIndex": 3, "user_sevenDaysRewarded": [1, 3],
        "usedCdKeys": ["GIFT"], "talentPoints": 12, "powerArchieveGot": 2, "limitBoxTs": 8000})");
    // Piece 41 names master 1 as its wearer in the login, and the model enters it under slot 1 of
    // that master.
    EXPECT_JSON(
        model().masters[1],
        R"({"masterId": 1, "masterIndex": 100001, "masterType": 1, "masterLevel": 4, "masterEquips": {"1": 41}})");
    EXPECT_JSON(model().talents, R"({"1": {"21": {"talentId": 21, "talentIndex": 501, "talentPoint": 2}}})");
    EXPECT_JSON(model().getItemDataByIndex(301001), R"({"itemId": 31, "itemIndex": 301001, "itemCount": 15})");
    EXPECT_JSON(model().equips[1][42],
                R"({"equipId": 42, "equipIndex": 702, "equipType": 1, "equipQuality": 2, "equipMasterId": 0})");
    EXPECT_JSON(model().achieves[2], R"({"achieveType": 2, "achieveProcess": 99, "archiveToReward": 2})");
    // The reward is regrouped as gold, diamonds, a list of items and a list of equipment indexes.
    // Its counts and skipped fields are gone.
    EXPECT_JSON(model().mails[0], R"({"mailId": 51, "mailTitle": "Gift", "mailMessage": "For you", "mailType": 1,
        "mailDate": 900, "mailStatus": 0, "mailFrom": "Post",
        "mailRewards": [5, 6, [{"itemIndex": 301001, "itemCount": 7}], [701]]})");
    // Mail 52 is of type 2, whose wire form carries no reward fields at all.
    EXPECT_TRUE(model().mails[1]["mailRewards"].isNull());
    // Mail 53 carries 1 and 2 with two empty lists, and empty lists are left out.
    EXPECT_JSON(model().mails[2]["mailRewards"], "[1, 2]");
}

TEST_F(GameModelTest, TheLoginDerivesPowerEffectsAndRedPoints)
{
    // Pieces 41 and 43 add 10 and 25. Piece 42 has the same index as 43 but no wearer, so it adds
    // nothing.
    EXPECT_EQ(model().totalAtkPower, LOGIN_POWER);
    EXPECT_EQ(model().masterLevelSum, 5);
    EXPECT_EQ(model().unreadMailCount, 2);
    // The two points in talent 21 serve as an index into the effects 100, 110, 120, 130 and
    // likewise into the dice shapes, which gives 120 and "s2".
    EXPECT_EQ(model().getTalentEffect(ELEMENT_FIRE, 1).asInt(), 120);
    EXPECT_EQ(model().getDiceShap(ELEMENT_FIRE), "s2");
    EXPECT_EQ(model().getDiceShap(ELEMENT_NONE), "huizidan");
    // Two stages of achievement 2 have been claimed, so the first two of its rewards 1, 2, 4 add
    // up.
    EXPECT_EQ(model().getAchieveEffect(12), 1 + 2);
    EXPECT_TRUE(model().sevenDayRedPoint);
    // Achievement 1 stands at 10, which just meets its first goal, and no stage of it has been
    // claimed.
    EXPECT_TRUE(model().basicAchieveRedPoint);
    EXPECT_FALSE(model().functionalAchieveRedPoint) << "its only achievement is still locked";
    EXPECT_FALSE(TutorialManager::shared()->tutOver) << "the talents are unlocked, so step 67 goes on";

    model().updateEquipEffect();
    // Piece 701 lists two values under effect type 1, and only the first counts here: 5, not 5 +
    // 6.
    EXPECT_EQ(model().getEquipEffect(ELEMENT_FIRE, EQUIP_EFFECT_ATK), 5);
    EXPECT_EQ(model().getEquipEffect(ELEMENT_THUNDER, EQUIP_EFFECT_ATK), 0);
    // Effect 6 of piece 702 holds the pair 3 and 4. This call gives the first, and
    // getRingEquipEffect with 1 gives the second.
    EXPECT_EQ(model().getEquipEffect(6), 3);
    EXPECT_EQ(model().getRingEquipEffect(6, 1), 4);
    EXPECT_EQ(model().getEquipEffect(4), 0) << "no fire mage wears that piece";
}

TEST_F(GameModelTest, ALoginCutShortAnywhereIsNoticed)
{
    const Bytes whole = bytesOf(wire(LOGIN));
    // Tries each proper prefix, from no bytes to all but the last. The same model takes them in
    // turn, so reading must also cope with what a half-read login left behind.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        ZrInputStream body = streamOf(whole.substr(0, size));
        model().returnLoginData(body);
        EXPECT_FALSE(body.checkIsSafeRead()) << size;
    }
}

TEST_F(GameModelTest, ACountEndsWhereItsBodyDoes)
{
    // The count claims INT_MAX entries but two follow. Reading has to stop with the body, keep the
    // two and raise one alert, which is why succeed cannot be used here.
    receive("achieve_unlocked", {0, INT_MAX, 2, 3});
    EXPECT_JSON(model().unlockedAchieves, "[2, 3]");
    EXPECT_EQ(shownMessageBoxes().size(), 1u);
}

TEST_F(GameModelTest, SimpleRepliesStoreTheirTotalsAndAnnounceThem)
{
    struct Case {
        const char* command;
        Fields body;
        const char* stored;
        Posts posted;
    };
    const Case cases[] = {
        {"user_generateName", {"Bo", 3}, R"({"user_name": "Bo", "user_tutStep": 3})", {MSG_NAME_GENERATED}},
        {"user_battleBegin", {1, 2}, R"({"user_ps": 1, "user_psSupplyTs": 2})", {MSG_BATTLE_BEGIN_OK}},
        {"user_fullPs",
         {1, 2, 3},
         R"({"user_ps": 1, "user_psSupplyTs": 2, "user_psSupplyTimesLeft": 3})",
         {MSG_FULL_PS_OK}},
        {"user_battleRevive", {1}, R"({"user_diamond": 1})", {MSG_BATTLE_REVIVE_OK}},
        {"user_battleEnd",
         {1, 2, 3, 4, 5, 6, 1, SKIP, 31, 301001, 16, SKIP},
         R"({"user_gold": 1, "user_diamond": 2, "user_mapProgress": 3, "user_bestWave": 4,
             "user_hardMapProgress": 5, "user_nightMareMapProgress": 6})",
         {}},
        {"user_specialBattleBegin", {1, 2}, R"({"user_goldBattleChallengeLeft": 2})", {MSG_SPECIAL_BATTLE_BEGIN_OK}},
        {"user_specialBattleRefresh",
         {1, 2, 3},
         R"({"user_goldBattleChallengeLeft": 2, "user_goldBattleRefreshLeft": 3})",
         {{MSG_SPECIAL_BATTLE_REFRESH_OK, 1}}},
        {"user_fullNormalBox", {1, 2}, R"({"normalBoxcnt": 1, "normalBoxSupplyTs": 2})", {MSG_NORMAL_BOX_FULL}},
        {"user_diamondToGold", {1, 2, 3}, R"({"user_gold": 1, "user_diamond": 2})", {{MSG_GOLD_ADD, 3}}},
        {"user_supplyGold",
         {1, 2, 3},
         R"({"user_gold": 1, "user_goldSupplyLeft": 3})",
         {MSG_SUPPLY_GOLD_OK, MSG_MONEY_CHANGED}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.command);
        // Starting from an empty tree means the stored text has to list exactly what the reply
        // wrote; a stray extra field would fail the comparison.
        model().userData.clear();
        EXPECT_EQ(succeed(each.command, each.body), each.posted);
        EXPECT_JSON(model().userData, each.stored);
    }
    EXPECT_EQ(tables().getSpecialBattleMode(), SPECIAL_BATTLE_MODE_GOLD);
    // The reply carries the new total, which replaces the login's 15 rather than adding to it.
    EXPECT_EQ(model().getItemCntByIndex(301001), 16);
    // Left by the last case, user_supplyGold: its middle value, 2, is the gain, which userData
    // does not hold.
    EXPECT_JSON(model().lastRewards, "[2]");
}

TEST_F(GameModelTest, RepliesThatEndInARewardStoreTheirOwnFieldsFirst)
{
    struct Case {
        const char* command;
        Fields head;
        const char* stored;
        Posts posted;
    };
    const Case cases[] = {
        {"user_battleSwap", {1, 2}, R"({"user_ps": 1, "user_psSupplyTs": 2})", {MSG_BATTLE_SWAP_OK}},
        {"user_normalBoxReward",
         {1, 2, 3, 4},
         R"({"normalBoxcnt": 1, "normalBoxFreeLeft": 2, "normalBoxSupplyLeft": 3, "normalBoxSupplyTs": 4})",
         {{MSG_BOX_REWARD_OK, BOX_KIND_NORMAL}}},
        {"user_betterBoxReward", {1, 31, 2}, R"({"betterBoxFreeTs": 1})", {{MSG_BOX_REWARD_OK, BOX_KIND_BETTER}}},
        {"user_betterBoxTenShot", {31, 3}, "{}", {{MSG_BOX_REWARD_OK, BOX_KIND_BETTER}}},
        {"user_limitBoxReward", {1}, R"({"limitBoxTs": 1})", {MSG_LIMIT_BOX_REWARD_OK}},
        {"user_offlineReward", {1, 2}, R"({"user_offlineHours": 1, "user_offlineMin": 2})", {MSG_OFFLINE_REWARD}},
        {"user_useCdKey", {"X"}, R"({"usedCdKeys": ["X"]})", {MSG_USE_CDKEY_OK}},
        {"user_sevenDaySign",
         {2, SKIP, 3, 1, 2},
         R"({"user_sevenDayIndex": 3, "user_sevenDaysRewarded": [2]})",
         {{MSG_SEVEN_DAY_SIGN_OK, 2}, MSG_RED_POINT_CHANGED}},
        {"user_timesReward", {}, "{}", {MSG_TIMES_REWARD_OK}},
        {"user_specialBattleEnd", {}, "{}", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.command);
        model().userData.clear();
        EXPECT_EQ(succeed(each.command, each.head + NO_REWARD), each.posted);
        // The reward tail writes both totals in every case. They are taken out so that the
        // expected text names only the reply's own fields.
        model().userData.edit().removeMember("user_gold");
        model().userData.edit().removeMember("user_diamond");
        EXPECT_JSON(model().userData, each.stored);
    }
    // Three cases touch or follow item 31, and the 3 comes from the ten shot, the last one to set
    // it.
    EXPECT_EQ(model().getItemCntByIndex(301001), 3);
}

TEST_F(GameModelTest, ARewardAnnouncesOnlyWhatItGave)
{
    // An item entry carries its new total and then the gain, here 5 and 2: the total goes into the
    // stock, the gain into lastRewards.
    EXPECT_EQ(
        succeed("user_specialBattleEnd", {SKIP, 7, 1007, 0, 50, 1, SKIP, 32, BOX_KEY_ITEM, 5, 2, 1, SKIP, 44, 702, 0}),
        (Posts{MSG_MONEY_CHANGED, MSG_ITEM_CHANGED, MSG_BOX_KEY_GOT, MSG_NEW_EQUIP_GOT}));
    EXPECT_JSON(model().lastRewards, "[7, 0, [[303001, 2]], [702]]");
    EXPECT_EQ(model().getCurGold(), 1007);
    EXPECT_EQ(model().getItemCntByIndex(BOX_KEY_ITEM), 5);

    // The gold total stays at 1007 with a gain of 0, so no money message is due. The empty
    // equipment list is left out of lastRewards.
    EXPECT_EQ(succeed("user_specialBattleEnd", {SKIP, 0, 1007, 0, 50, 1, SKIP, 31, 301001, 16, 1, 0}),
              Posts{MSG_ITEM_CHANGED});
    EXPECT_JSON(model().lastRewards, "[0, 0, [[301001, 1]]]");
}

TEST_F(GameModelTest, LevelUpsAndTalentsChangeThePowerAfterTheirOwnMessage)
{
    // The body gives gold left, the item and its remaining count, then the master and its new
    // level. The power message carries the difference, not the new total.
    EXPECT_EQ(succeed("master_levelUp", {900, 31, 12, 1, 5}),
              (Posts{{MSG_MASTER_LEVEL_UP, 1}, {MSG_TOTAL_POWER_CHANGED, 40}}));
    EXPECT_EQ(model().getMasterLevel(1), 5);
    EXPECT_EQ(model().masterLevelSum, 6);

    EXPECT_EQ(succeed("user_levelUpDice", {800, 2, 3, 31, 9}),
              (Posts{{MSG_DICE_LEVEL_UP, 2}, {MSG_TOTAL_POWER_CHANGED, 24}}));
    EXPECT_EQ(model().getDiceLevel(2), 3);
    EXPECT_EQ(model().getCurGold(), 800);
    EXPECT_EQ(model().getItemCntByIndex(301001), 9);

    // The third point moves the index to the end of the effects, 130, and is worth 1000 power.
    // Taking it back below costs the same 1000.
    EXPECT_EQ(succeed("talent_addPoint", {11, 1, 21, 3}),
              (Posts{{MSG_TALENT_ADJUSTED, 21}, {MSG_TOTAL_POWER_CHANGED, 1000}}));
    EXPECT_EQ(model().getTalentEffect(ELEMENT_FIRE, 1).asInt(), 130);
    EXPECT_EQ(model().getDiceShap(ELEMENT_FIRE), "s3");
    EXPECT_EQ(succeed("talent_minusPoint", {12, 1, 21, 2}).back(), Posted(MSG_TOTAL_POWER_CHANGED, -1000));

    EXPECT_EQ(succeed("user_talentPointsReward", {14, 2}), Posts{MSG_TALENT_POINTS_CHANGED});
    EXPECT_EQ(user("talentPoints"), 14);
    // The toast names the 2 points gained, while the stored value is the new total of 14.
    EXPECT_EQ(dismiss<MyMessageNotice>(), Texts{"tip 118:2"});
}

TEST_F(GameModelTest, ThePowerStopsAtTheLimitsOfAnInt)
{
    // The level of INT_MAX would carry the power far past an int. Both the total and the announced
    // difference have to stop at the limit instead of wrapping round.
    EXPECT_THAT(receive("master_levelUp", {0, 0, 0, 0, 1, INT_MAX}),
                testing::Contains(Posted(MSG_TOTAL_POWER_CHANGED, INT_MAX)));
    EXPECT_EQ(model().totalAtkPower, INT_MAX);
    // From INT_MAX a single step of INT_MIN comes to just −1, so reaching the floor takes more
    // than one. Further steps must leave it there.
    for (int push = 0; push < 3; ++push)
        receive("user_totalAtkPowerAdd", {0, INT_MIN});
    EXPECT_EQ(model().totalAtkPower, INT_MIN);
}

TEST_F(GameModelTest, EquipmentMovesWithItsPower)
{
    // Master 1 changes piece 41 for 42, and 25 − 10 gives the 15. The old piece loses its wearer
    // in the same reply.
    EXPECT_EQ(succeed("equipment_oneOn", {1, 1, 41, 42}), (Posts{{MSG_TOTAL_POWER_CHANGED, 15}, MSG_EQUIP_ON_OK}));
    EXPECT_EQ(std::tuple(wearerOf(41), wearerOf(42), wornBy(1)), std::tuple(0, 1, 42));

    // Taking a piece off announces the result before the power, the reverse of putting one on.
    EXPECT_EQ(succeed("equipment_oneOff", {1, 1, 42}), (Posts{MSG_EQUIP_OFF_OK, {MSG_TOTAL_POWER_CHANGED, -25}}));
    EXPECT_EQ(std::tuple(wearerOf(42), wornBy(1)), std::tuple(0, 0));

    // The 0 says that the slot was empty. Piece 43 comes from master 2, so its 25 was already
    // counted; the total stands still and no power message follows, but master 2's slot must be
    // emptied.
    EXPECT_EQ(succeed("equipment_oneOn", {1, 1, 0, 43}), Posts{MSG_EQUIP_ON_OK}) << "it only changes its wearer";
    EXPECT_EQ(std::tuple(wearerOf(43), wornBy(1), wornBy(2)), std::tuple(1, 43, 0));

    // One list names the pieces put on and the next those taken off. Piece 41 for 43 makes 10 − 25
    // = −15.
    EXPECT_EQ(succeed("equipment_autoPack", {1, 1, SKIP, 1, 41, 1, SKIP, 1, 43}),
              (Posts{{MSG_TOTAL_POWER_CHANGED, -15}, MSG_EQUIP_AUTO_PACK_OK}));
    EXPECT_EQ(std::tuple(wearerOf(41), wearerOf(43), wornBy(1)), std::tuple(1, 0, 41));

    // Pieces 42 and 43 are used up and 44 takes their place. Neither was worn, so the power is
    // unchanged.
    EXPECT_EQ(succeed("equipment_autoCombine", {1, 2, 42, 43, 1, SKIP, 44, 702, 0}), Posts{MSG_EQUIP_AUTO_COMBINE_OK});
    EXPECT_THAT(model().equips[1].ids(), testing::ElementsAre(41, 44));
}

TEST_F(GameModelTest, OnlyAMailThatWasUnreadLowersTheUnreadCount)
{
    // Two mails are unread after the login, 51 and 52, and this reads one of them.
    EXPECT_EQ(succeed("mail_readOne", {52}), (Posts{{MSG_MAIL_READ_OK, 52}, MSG_RED_POINT_CHANGED}));
    // Reading 52 again, an unknown 99 and the already read 53 must not lower the count, so it
    // stays at 1. Mail 53 needs the reward tail in its reply.
    succeed("mail_readOne", {52});
    succeed("mail_readOne", {99});
    succeed("mail_readOne", Fields{53} + NO_REWARD);
    EXPECT_EQ(model().unreadMailCount, 1);

    // Of the two mails listed only 51 was still unread, which takes the count from 1 to 0.
    EXPECT_EQ(succeed("mail_rewardAll", Fields{2, 51, 53} + NO_REWARD),
              (Posts{MSG_MAIL_REWARD_ALL_OK, MSG_RED_POINT_CHANGED}));
    EXPECT_EQ(model().unreadMailCount, 0);

    EXPECT_EQ(succeed("mail_newMail", {SKIP, 54, "", "", 2, 0, 0, ""}), (Posts{MSG_MAIL_NEW, MSG_RED_POINT_CHANGED}));
    EXPECT_TRUE(model().haveMailRedPoint());
}

TEST_F(GameModelTest, DeletingMailsKeepsTheOthers)
{
    // A count of zero removes nothing and posts nothing, not even the usual confirmation.
    EXPECT_EQ(succeed("mail_deleteAll", {0}), Posts{});
    EXPECT_EQ(succeed("mail_deleteOne", {52}), (Posts{{MSG_MAIL_DELETE_OK, 52}}));
    // The unknown id 99 is passed over while 51 goes. ASSERT guards the index below, which needs
    // the one mail left.
    EXPECT_EQ(succeed("mail_deleteAll", {2, 51, 99}), Posts{MSG_MAIL_DELETE_ALL_OK});
    ASSERT_EQ(model().mails.size(), 1);
    EXPECT_EQ(model().mails[0]["mailId"].asInt(), 53);
}

TEST_F(GameModelTest, AnAchievementPaysByItsRewardType)
{
    // The body gives the achievement, its claimed stages, the diamond total and the gain of 5.
    EXPECT_EQ(succeed("achieve_reward", {1, 1, 55, 5}),
              (Posts{{MSG_DIAMOND_ADD, 5}, {MSG_ACHIEVE_REWARD_OK, 1}, MSG_RED_POINT_CHANGED}));
    EXPECT_EQ(model().getCurDiamond(), 55);
    // One stage is claimed and the next goal is 20 with progress at 10, so it is neither finished
    // nor claimable.
    EXPECT_FALSE(model().achieveFinished(1) || model().achieveCanReward(1));

    // This achievement has another reward type, so the number after the stage is a total of talent
    // points: 13 after 12, which the toast shows as 1.
    EXPECT_EQ(succeed("achieve_reward", {3, 1, 13}).front(), Posted(MSG_TALENT_POINTS_CHANGED));
    EXPECT_EQ(user("talentPoints"), 13);

    succeed("achieve_reward", {2, 0});
    succeed("achieve_reward", {2, 3});
    // The effect follows the stage count of the latest reply: with three stages claimed it is 7,
    // whatever the reply with 0 had left.
    EXPECT_EQ(model().getAchieveEffect(12), 1 + 2 + 4);
    EXPECT_TRUE(model().achieveFinished(2));
    EXPECT_EQ(dismiss<MyMessageNotice>(), (Texts{"tip 118:1", "tip 75:@1", "tip 75:@1"}));
}

TEST_F(GameModelTest, RedPointsGoOutWhenNothingIsLeftToClaim)
{
    // The body is a count of one and the id 2. Achievement 2 has met all its goals and claimed two
    // of three stages, so unlocking it lights the functional red point.
    succeed("achieve_unlocked", {1, 2});
    // Both stages of achievement 1 are now claimed, and achievement 3 has no progress, so the
    // basic list has nothing to offer.
    EXPECT_EQ(succeed("achieve_updated", {1, SKIP, 1, 99, 2}), Posts{MSG_RED_POINT_CHANGED});
    EXPECT_FALSE(model().basicAchieveRedPoint);
    EXPECT_TRUE(model().functionalAchieveRedPoint);

    // The login had days 1 and 3 claimed out of three; day 2 fills the gap.
    succeed("user_sevenDaySign", Fields{2, SKIP, 3, 1, 2} + NO_REWARD);
    model().checkSevenDayHaveRedPoint();
    EXPECT_FALSE(model().sevenDayRedPoint);
}

TEST_F(GameModelTest, StaminaCatchesUpOnItsOwnBeat)
{
    const int now = static_cast<int>(getCurrentSecTime());
    // The stamina and its next time, before and after.
    const int cases[][4] = {{3, now + 300, 3, now + 300},
                            {3, now - 300, 4, now + 300},
                            {3, now - 900, 5, 0},
                            {1, 0, 5, 0},
                            {9, 0, 9, 0},
                            {INT_MIN, now - 900, INT_MIN + 2, now + 300}};
    // Stamina grows by one each 600 seconds up to 5. From now − 900 two beats are past, −900 and
    // −300, so 3 becomes 5 and the full state resets the time to 0. A time of 0 is long past and
    // fills it at once, 9 above the limit stays, and INT_MIN checks that working out the missing
    // amount does not overflow.
    for (const auto& [ps, next, psAfter, nextAfter] : cases) {
        model().userData.edit("user_ps") = ps;
        model().userData.edit("user_psSupplyTs") = next;
        model().updatePsInfoLocaly();
        EXPECT_EQ(std::pair(user("user_ps"), user("user_psSupplyTs")), std::pair(psAfter, nextAfter));
    }

    model().userData.edit("user_ps") = 3;
    // Adds one point and sets a new time by its own clock, hence the lower bound. The second call
    // reaches the limit of 5 and clears the time.
    model().updatePsSupplyLocaly();
    EXPECT_GE(user("user_psSupplyTs"), now + 600);
    model().updatePsSupplyLocaly();
    EXPECT_EQ(std::pair(user("user_ps"), user("user_psSupplyTs")), std::pair(5, 0));
}

TEST_F(GameModelTest, NormalBoxesCatchUpWhileThereIsRoomAndRefillsAreLeft)
{
    const int now = static_cast<int>(getCurrentSecTime());
    using Boxes = std::tuple<int, int, int>; // stock, refills left, next time
    const std::pair<Boxes, Boxes> cases[] = {
        {{1, 1, now - 9000}, {2, 0, 0}},
        {{0, 9, now - 9000}, {3, 6, 0}},
        {{0, 9, now - 900}, {2, 7, now + 300}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    // The stock holds 3 and each box takes 600 seconds and one refill. After 9000 seconds the
    // first case is stopped by its single refill and the second by the room for 3, which uses 3 of
    // 9. After 900 seconds two boxes are due, and the next is 300 seconds off.
    for (const auto& [before, after] : cases) {
        JsonTree& data = model().userData;
        std::tie(data.edit("normalBoxcnt"), data.edit("normalBoxSupplyLeft"), data.edit("normalBoxSupplyTs")) = before;
        model().checkNormalBoxResumeLocaly();
        EXPECT_EQ(Boxes(user("normalBoxcnt"), user("normalBoxSupplyLeft"), user("normalBoxSupplyTs")), after);
    }
}

TEST_F(GameModelTest, AMapCountsAsClearedBehindTheProgressOrOnceTheNextModeIsOpen)
{
    tables().mapWaveCfg = tables().mapWaveHardCfg = json(R"({"12": [1, 2], "13": [1, 2, 3]})");
    struct Case {
        int mode, hardProgress, mapId;
        bool canSweep;
        int wave;
    };
    // The normal progress is 13 with best wave 4, and maps 12 and 13 have 2 and 3 waves. A cleared
    // map reports its number of waves, the current map the stored best wave, and a map beyond, or
    // an unknown mode, reports 1. Any hard progress above 0 means hard mode is open, which makes
    // normal map 13 count as cleared.
    const Case cases[] = {
        {MAP_MODE_NORMAL, 0, 12, true, 2},
        {MAP_MODE_NORMAL, 0, 13, false, 4},
        {MAP_MODE_NORMAL, 0, 14, false, 1},
        {MAP_MODE_NORMAL, 12, 13, true, 3},
        {MAP_MODE_HARD, 12, 12, false, 4},
        {MAP_MODE_HARD, 13, 12, true, 2},
        {4, 12, 0, false, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        tables().setCurrentMapMode(each.mode);
        model().userData.edit("user_hardMapProgress") = each.hardProgress;
        EXPECT_EQ(model().isMapCanSwap(each.mapId), each.canSweep);
        EXPECT_EQ(model().getBestWaveWithMapId(each.mapId), each.wave);
    }
}

} // namespace
} // namespace pipwall
