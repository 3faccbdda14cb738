/*
 * Plays the pages where mages, dice and talents grow. The tests log in a prepared player, press
 * buttons by picture and place, and compare the texts and red points drawn with the config tables
 * and the model. Buttons of one picture are counted from 0 in drawing order, so place 2 on the
 * mage sheet is the mage 100003. Some tests change the model or the tables under the running game
 * to reach unusual states.
 */
#include "HomeFixture.h"

#include "Game/ScreenGameLayer/UI/MainLayer/LevelUpOffer.h"
#include "Game/net/ServerProtocol.h"

namespace pipwall {
namespace {

using server::Player;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr char LEVEL_UP[] = "mofa_jinbishengjianniu.png";
constexpr char CONFIRM_LEVEL[] = "fashishengji_quedinganniu.png";
constexpr char MASTER_SHEET[] = "fashi_yeqiananniu.png";
constexpr char DICE_SHEET[] = "fashi_shaiziyeqiananniu.png";
constexpr char ADD[] = "addTalent.png";
constexpr char MINUS[] = "minusTalent.png";

using LevelUpTest = HomeTest;

TEST_F(LevelUpTest, AMageAndADieRiseWhileTheirItemsLast)
{
    // The water mage has 4 items for a cost of 3, so one rise leaves 1, too few for another. The
    // earth die's 3 items are gone after one rise.
    playOn(TAB_MAGES, {[](Player& player) { player.items = {{301003, 4}, {302005, 3}}; }});
    EXPECT_THAT(pageTexts(), Contains("4/3"));
    EXPECT_TRUE(hasRedPoint(MASTER_SHEET) && hasRedPoint(DICE_SHEET));
    const int power = model().totalAtkPower;

    press(LEVEL_UP, 2);
    press(CONFIRM_LEVEL);
    const JsonView water = GameStatic::shared()->getMagicianCfg(100003);
    // Life at level 2 is the base plus one share of growth, cut to a whole number and not rounded:
    // 105.9 would show as 105.
    const int life = static_cast<int>(water["hpBase"].asInt() * (1 + water["hpGrowth"].asDouble()));
    EXPECT_THAT(pageTexts(),
                IsSupersetOf({std::string("等级:2"), water["name"].asString(), "生命:" + std::to_string(life)}));
    EXPECT_FALSE(hasRedPoint(MASTER_SHEET));
    expectRefusal(LEVEL_UP, Tip::NotEnoughMasterItems, 2);
    // The first mage is refused at level 1 already, having been given no items.
    expectRefusal(LEVEL_UP, Tip::NotEnoughMasterItems, 0);

    press(DICE_SHEET);
    EXPECT_THAT(pageTexts(), Contains("攻击:+0%"));
    press(LEVEL_UP, 4);
    press(CONFIRM_LEVEL);
    EXPECT_THAT(pageTexts(), Contains("攻击:+20%"));
    EXPECT_TRUE(sees("shaizi_ui_5.png"));
    expectRefusal(LEVEL_UP, Tip::NotEnoughDiceItems, 4);
    EXPECT_THAT(takeEvents(),
                ElementsAre("event_login", "event_masterLLevel 2级" + GameStatic::getMasterNameForEvent(ELEMENT_WATER),
                            "event_diceLevel 2级" + GameStatic::getDiceNameForEvent(ELEMENT_EARTH)));

    EXPECT_GT(model().totalAtkPower, power);
    EXPECT_TRUE(isTopBarCurrent());
    EXPECT_FALSE(tabHasRedPoint(TAB_MAGES));
    openTab(TAB_TALENTS);
    // Five mages, one of them at level 2: 2 + 1 + 1 + 1 + 1 = 6.
    EXPECT_THAT(pageTexts(), Contains("6")) << "the sum of the mages' levels";
}

TEST_F(LevelUpTest, TheLastLevelTakesTheButtonAway)
{
    playOn(TAB_MAGES, {server::rich()});
    // One short of the table's size, so a single rise reaches the last level. The size is read
    // from the tables in the game, so the edit follows a first login and shows after the next.
    editPlayer(server::withLevels(GameStatic::shared()->magicianExpCfg.size() - 1));
    logInAgain();
    openTab(TAB_MAGES);
    press(LEVEL_UP);
    press(CONFIRM_LEVEL);
    // At the last level the column shows the cost against itself: a cost of 20 would read 20/20.
    const std::string lastCost = std::to_string(LevelUpOffer::forMaster(1).itemsNeeded());
    EXPECT_THAT(pageTexts(), IsSupersetOf({std::string("已满级"), lastCost + "/" + lastCost}));
    EXPECT_EQ(buttons(LEVEL_UP).size(), 4u);

    // A column that the tables have outdated still has its button.
    GameStatic::shared()->magicianExpCfg.clear();
    // The first mage's button is gone, so place 0 is now the second mage's. With the table
    // emptied, any level counts as the last.
    expectRefusal(LEVEL_UP, Tip::MasterAtMaxLevel);
    press(DICE_SHEET);
    GameStatic::shared()->diceExpCfg.clear();
    expectRefusal(LEVEL_UP, Tip::DiceAtMaxLevel);
}

// The requests stand for ones whose replies took so long that the player could move on.
TEST_F(LevelUpTest, ALateReplyLeavesTheOtherSheetAlone)
{
    playOn(TAB_MAGES, {server::rich()});
    // Sends a request that belongs to the hidden sheet, confirms the popup that its reply brings,
    // and expects the texts of the visible sheet to be as before.
    const auto expectUntouched = [&](const std::function<void()>& request) {
        const std::vector<std::string> before = pageTexts();
        request();
        settle();
        press(CONFIRM_LEVEL);
        EXPECT_EQ(pageTexts(), before);
        EXPECT_TRUE(isTopBarCurrent());
    };
    expectUntouched([] { ServerProtocol::dice_levelUp(ELEMENT_WIND, LevelUpOffer::forDice(ELEMENT_WIND).itemId()); });
    press(DICE_SHEET);
    // The other sheet has the new level, so the reply was applied and not just ignored.
    EXPECT_THAT(pageTexts(), Contains("等级:2"));
    expectUntouched([] { ServerProtocol::master_levelUp(2, LevelUpOffer::forMaster(2).itemId()); });
    press(MASTER_SHEET);
    EXPECT_THAT(pageTexts(), Contains("等级:2"));
}

using TalentTest = HomeTest;

TEST_F(TalentTest, PointsMoveBetweenTalents)
{
    playOn(TAB_TALENTS, {[](Player& player) { player.talentPoints = 5; }});
    EXPECT_THAT(textsIn("TalentItem"), ElementsAre("100%", "0", "220", "0"));
    EXPECT_TRUE(isGray(MINUS));
    expectRefusal(MINUS, Tip::NoTalentPointToTakeBack);

    // talentMax is 4, as the texts below show. Of the 5 points one is left over, so the refusal
    // that follows comes from the full talent and not from a lack of points.
    for (int point = 0; point < config("talentMax"); ++point)
        press(ADD);
    EXPECT_THAT(textsIn("TalentItem"), ElementsAre("200%", "4", "220", "0"));
    expectRefusal(ADD, Tip::TalentFull);
    game().waitFor(byImage("huoqiu_5"));

    press("mofa_2_bigIcon.png");
    // The last point goes into the second talent, which turns the third one's button gray and
    // clears the red points.
    press(ADD, 1);
    EXPECT_THAT(textsIn("TalentItem"), ElementsAre("100%", "0", "2", "1", "55%", "0"));
    EXPECT_TRUE(isGray(ADD, 2));
    EXPECT_FALSE(tabHasRedPoint(TAB_TALENTS) || hasRedPoint("mofa_1_bigIcon.png"));
    expectRefusal(ADD, Tip::NoFreeTalentPoint, 2);

    // With a point free again the first mage is marked too, since its second talent still has
    // room.
    press(MINUS, 1);
    EXPECT_FALSE(isGray(ADD, 2));
    EXPECT_TRUE(tabHasRedPoint(TAB_TALENTS) && hasRedPoint("mofa_1_bigIcon.png"));
    EXPECT_TRUE(isTopBarCurrent());
}

TEST_F(TalentTest, ThePreviewClearsAwayItsShots)
{
    playOn(TAB_TALENTS);
    wait(30);
    // Shots that were not cleared away would pile up over the 30 seconds. An upper bound is
    // enough, as the number in flight may vary with the moment.
    EXPECT_LE(game().findAll(byClass("SpineModel").inside(byClass("MainPage"))).size(), 3u * ELEMENT_COUNT);
}

TEST_F(TalentTest, UnexpectedNumbersOfTalentsAndPointsAreLaidOut)
{
    playOn(TAB_TALENTS);
    const auto giveTalents = [](int element, const std::vector<int>& points) {
        // The assignment yields the stored value, so the loop fills the model itself. An empty
        // list of points leaves it null.
        Json::Value& talents = model().talents.edit(element) = Json::Value();
        for (int id = 1; int point : points) {
            Json::Value& talent = talents[std::to_string(id)];
            talent["talentId"] = id++;
            talent["talentIndex"] = 200101;
            talent["talentPoint"] = point;
        }
    };
    giveTalents(ELEMENT_THUNDER, {-1, 0, 4, 5, 99});
    giveTalents(ELEMENT_WATER, {1});
    giveTalents(ELEMENT_WIND, {});

    press("mofa_2_bigIcon.png");
    // The percentage stays within the range of 0 to talentMax points, while the count is shown as
    // it is: -1 reads 100%, and 99 reads 200%.
    EXPECT_THAT(textsIn("TalentItem"), ElementsAre("100%", "-1", "100%", "0", "200%", "4", "200%", "5", "200%", "99"));
    EXPECT_EQ(game().waitFor(byText("200%")).node->getColor(), (Color{255, 180, 74}));
    const std::vector<NodeInfo> rows = buttons(ADD);
    const Rect room = game().waitFor(byImage("talentDi.png")).rect;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_TRUE(room.contains(rows[row].rect.center())) << row;
        // y grows upwards, so a row has to end below the start of the one before it, or two
        // buttons would overlap.
        EXPECT_TRUE(row == 0 || rows[row].rect.maxY() < rows[row - 1].rect.minY()) << row;
    }

    press("mofa_3_bigIcon.png");
    EXPECT_TRUE(room.contains(buttons(ADD).at(0).rect.center()));
    press("mofa_4_bigIcon.png");
    EXPECT_FALSE(sees(ADD));
}

} // namespace
} // namespace pipwall
