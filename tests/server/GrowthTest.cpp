/*
 * Checks names, the tutorial, levels, talents and achievements, in short how a player grows and
 * what that costs. The tutorial test is one long chain in which each command relies on the step,
 * items and ids left by the one before. The others edit a player to the edge of a limit, try the
 * request just short of it, and then cross it by the smallest amount. Refused requests must take
 * nothing, since the balances checked afterwards leave no room for it.
 */
#include "ServerTest.h"

namespace pipwall::server {
namespace {

using ServerGrowth = ServerTest;

constexpr int FIRE = 1;
constexpr int THUNDER = 2;
constexpr int ACCESSORY = 4;

TEST_F(ServerGrowth, NewPlayerCanAffordTheTutorialAndResumesAtEachSavedStep)
{
    // Logs in again a day later and returns the stored step, so each call also proves that the
    // progress outlasts a new login. Before step 67, the time away must bring neither offline
    // earnings nor a box timer.
    const auto saved = [&] {
        now += DAY; // a break between two steps must bring nothing that rebuilds a page
        logIn();
        if (player().tutStep < 67) {
            EXPECT_EQ(int(refusal("user_checkOfflineReward")), 100);
            EXPECT_EQ(player().boxes.nextAt, 0);
        }
        return player().tutStep;
    };
    const ElementRules& thunder = rules.elements.at(THUNDER);
    EXPECT_EQ(saved(), 1);
    EXPECT_EQ(client->call("user_generateName", "骰子王").body, Writer().put("骰子王", 3).bytes());
    EXPECT_EQ(saved(), 3);
    // The first battle is reported without a start of its own, but only for the first map and only
    // once; after that a report finds no open battle.
    EXPECT_EQ(refusal("user_battleEnd", 1, rules.firstMapId + 1, 1, Numbers{0, 0, 0, 0, 0}), Result::ImplausibleReport);
    accepted("user_battleEnd", 1, rules.firstMapId, 1, Numbers{0, 0, 0, 0, 0});
    EXPECT_EQ(refusal("user_battleEnd", 1, rules.firstMapId, 1, Numbers{0, 0, 0, 0, 0}), Result::NoBattle);
    EXPECT_EQ(saved(), 36);
    accepted("master_levelUp", THUNDER, thunder.mageItem, 5);
    EXPECT_EQ(saved(), 41);
    accepted("user_levelUpDice", THUNDER, thunder.diceItem);
    EXPECT_EQ(saved(), 45);

    const int plain = rules.equipIndex({ACCESSORY, 1});
    const Numbers box = accepted("user_betterBoxReward", 1, 0);
    // The box holds no items and four equal pieces with the ids 1 to 4. Piece 1 is worn next, so
    // 2, 3 and 4 are free to be combined into piece 5, which the second mage then wears.
    EXPECT_EQ(Numbers(box.begin() + 8, box.end()),
              (Numbers{0, 4, 0, 1, plain, 0, 0, 2, plain, 0, 0, 3, plain, 0, 0, 4, plain, 0}));
    EXPECT_EQ(saved(), 49);
    accepted("equipment_oneOn", ACCESSORY, FIRE, 0, 1, 52);
    EXPECT_EQ(saved(), 54);
    accepted("equipment_autoCombine", ACCESSORY, 56, Numbers{2, 3, 4}, Numbers{rules.equipIndex({ACCESSORY, 2})});
    EXPECT_EQ(saved(), 58);
    accepted("equipment_oneOn", ACCESSORY, THUNDER, 0, 5, 61);
    EXPECT_EQ(saved(), 66);
    accepted("user_battleBegin");
    EXPECT_EQ(saved(), 67);

    const int talent = rules.elements.at(FIRE).talents.front();
    EXPECT_EQ(refusal("talent_addPoint", FIRE, talent), Result::NotYet);
    // Talents are closed until enough maps are cleared. After that, each point spent also moves
    // the tutorial one saved step further.
    edit({withMapsCleared(rules.talentStage)});
    EXPECT_EQ(refusal("user_checkOfflineReward"), Result::NoOfflineReward);
    for (const int step : {75, 76, 77, 83}) {
        accepted("talent_addPoint", FIRE, talent);
        EXPECT_EQ(saved(), step);
    }
}

TEST_F(ServerGrowth, NamesAreCheckedAsThePopupDoesAndUnique)
{
    const auto other = connect();
    other->call("user_create", "ANDUC_2");
    other->call("user_generateName", "已有人");

    // 302 is a name in use, 300 a character that is not allowed and 301 a wrong length. The last
    // three of the 300 group are not valid UTF-8: a byte that cannot occur, a character cut off
    // after two of its three bytes, and a letter written in an overlong form.
    const std::pair<std::string, int> refused[] = {
        {"已有人", 302},
        {"ab cd", 300},
        {"ab\u2006cd", 300},
        {"ab\ncd", 300},
        {"abc\xff", 300},
        {"abc\xe4\xb8", 300},
        {"abc\xc1\x81", 300},
        {std::string(rules.minNameLength - 1, 'a'), 301},
        {std::string(rules.maxNameLength - 2, 'a') + "骰子", 301},
    };
    for (const auto& [name, code] : refused)
        EXPECT_EQ(int(refusal("user_generateName", name)), code) << name;

    // This name has as many characters as the last refused one, maxNameLength, but only one of
    // them is Chinese. The limit is therefore not a plain count of characters.
    const std::string longest = std::string(rules.maxNameLength - 1, 'a') + "骰";
    // Repeating the request must succeed although the name is now in use, because the player using
    // it is the one asking.
    for (int attempt = 0; attempt < 2; ++attempt) // the second as after a lost reply
        EXPECT_EQ(client->call("user_generateName", longest).code, Result::Ok);
    edit({pastTutorial()});
    EXPECT_EQ(refusal("user_generateName", "改个名"), Result::AlreadyDone);
}

TEST_F(ServerGrowth, LevelUpsCostTheRowOfTheCurrentLevel)
{
    const int book = rules.elements.at(3).mageItem;
    const int orb = rules.elements.at(3).diceItem;
    const LevelCost mage = rules.mageCosts[7];
    const LevelCost dice = rules.diceCosts[7];
    // Gold is one short for the mage and the orbs are one short for the dice, so each request
    // fails on a different resource. The two books beyond the price must be left over afterwards.
    edit({pastTutorial(), withLevels(7), [&](Player& p) {
              p.gold = mage.gold - 1;
              p.items = {{book, mage.items + 2}, {orb, dice.items - 1}};
          }});
    EXPECT_EQ(refusal("master_levelUp", 3, book, 35), Result::NotEnoughGold);
    EXPECT_EQ(refusal("user_levelUpDice", 3, orb), Result::NotEnoughItems);
    EXPECT_EQ(refusal("user_levelUpDice", 3, book), Result::BadArgument);
    EXPECT_EQ(refusal("master_levelUp", 3, orb, 35), Result::BadArgument);
    EXPECT_EQ(refusal("master_levelUp", 6, book, 35), Result::BadArgument);

    // Brings the gold to exactly mage.gold + dice.gold. The mage leaves dice.gold and the dice
    // leave 0, which also shows that the refused requests took nothing.
    edit({given({.gold = dice.gold + 1, .items = {{orb, 1}}})});
    EXPECT_THAT(accepted("master_levelUp", 3, book, 35), ElementsAre(dice.gold, book, 2, 3, 8));
    EXPECT_THAT(accepted("user_levelUpDice", 3, orb), ElementsAre(0, 3, 8, orb, 0));

    // Level n pays row n, so a level equal to the number of rows has no row left and is the
    // maximum.
    edit({rich(), withLevels(std::ssize(rules.mageCosts))});
    EXPECT_EQ(refusal("master_levelUp", 3, book, 0), Result::AtMaximum);
}

TEST_F(ServerGrowth, MageLevelsEarnTalentPointsWhateverSumTheClientClaims)
{
    edit({pastTutorial(), rich()});
    const int points = player().talentPoints;
    const int every = rules.service.mageLevelsPerTalentPoint;
    // One level-up less than two full rounds must earn one point: with 5 levels per point, 9
    // level-ups hold one full five. The last argument stays the same in each call, so the single
    // push shows that the server counts the levels itself.
    for (int level = 0; level < 2 * every - 1; ++level)
        accepted("master_levelUp", 1 + level % 5, rules.elements.at(1 + level % 5).mageItem, 4 + every);
    const auto pushes = takePushes("user_talentPointsReward");
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_THAT(pushes[0].numbers(), ElementsAre(points + 1, 1));
}

TEST_F(ServerGrowth, TalentPointsMoveWithinTheirLimits)
{
    const int talent = rules.elements.at(THUNDER).talents.back();
    const int another = rules.elements.at(THUNDER).talents.front();
    // One point more than a single talent can hold, so the talent reaches its maximum while a
    // point is still left. With a maximum of 5, the six points allow five steps here and one for
    // another talent.
    edit({pastTutorial(), [&](Player& p) { p.talentPoints = rules.talentMax + 1; }});
    EXPECT_EQ(refusal("talent_minusPoint", THUNDER, talent), Result::NoneLeft);
    EXPECT_EQ(refusal("talent_addPoint", FIRE, talent), Result::BadArgument);
    for (int points = 1; points <= rules.talentMax; ++points) {
        EXPECT_THAT(accepted("talent_addPoint", THUNDER, talent),
                    ElementsAre(rules.talentMax + 1 - points, THUNDER, talent, points));
    }
    // Refused because the talent is full, not for lack of points; the next call spends the one
    // that remains.
    EXPECT_EQ(refusal("talent_addPoint", THUNDER, talent), Result::AtMaximum);
    accepted("talent_addPoint", THUNDER, another);
    EXPECT_EQ(refusal("talent_addPoint", THUNDER, another), Result::NoneLeft);
    EXPECT_THAT(accepted("talent_minusPoint", THUNDER, talent), ElementsAre(1, THUNDER, talent, rules.talentMax - 1));
}

TEST_F(ServerGrowth, AchievementTiersPayByTheirRewardType)
{
    edit({pastTutorial(), withMapsCleared(rules.mapsPerMode)});
    EXPECT_EQ(refusal("achieve_reward", 9999), Result::BadArgument);
    for (const auto& [type, tiers] : rules.achievements) {
        SCOPED_TRACE(type);
        for (int tier = 0; tier < std::ssize(tiers.rewards); ++tier) {
            // Sets the progress one below the goal to prove the refusal, and the edit after it
            // adds the missing one, so the goal itself is enough to collect.
            edit({[&, type = type, goal = tiers.goals[tier]](Player& p) { p.achievements[type].progress = goal - 1; }});
            EXPECT_EQ(refusal("achieve_reward", type), Result::NotYet);
            edit({[type = type](Player& p) { ++p.achievements[type].progress; }});

            const Player before = player();
            const int amount = tiers.rewards[tier];
            // The reply starts with the type and the number of tiers collected. Reward type 1 adds
            // the diamond total and the gain, type 22 only the new total of talent points.
            Numbers expected{type, tier + 1};
            if (tiers.rewardType == 1)
                expected = expected + Numbers{before.diamonds + amount, amount};
            if (tiers.rewardType == 22)
                expected.push_back(before.talentPoints + amount);
            EXPECT_EQ(accepted("achieve_reward", type), expected);

            // The power pushed now must be what the next login adds up.
            int pushed = 0;
            for (const Message& push : takePushes("user_totalAtkPowerAdd"))
                pushed += push.numbers().at(0);
            // Each stored bonus stands for 500 power. Tiers that give none push nothing, and both
            // sides are then 0.
            EXPECT_EQ(pushed, 500 * (player().powerBonuses - before.powerBonuses));
        }
        EXPECT_EQ(refusal("achieve_reward", type), Result::AlreadyDone);
    }
    // Without this, the comparison above would also hold if no achievement ever gave a bonus.
    EXPECT_GT(player().powerBonuses, 0);
}

} // namespace
} // namespace pipwall::server
