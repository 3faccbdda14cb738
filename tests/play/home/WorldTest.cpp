/*
 * Plays the world map page of the home screen: levels, modes, battles, sweeps, stamina and the
 * limited box. A test calls playOn with edits that shape the server's player, then presses buttons
 * by image name and checks texts, grey buttons, tips and the client's data. Scrolling is relative
 * to the level the page opened on, so tests that need a cleared level scroll back first. A later
 * editPlayer is followed by logInAgain, so that the client starts over with the changed player.
 */
#include "HomeFixture.h"

#include "Game/shell/GameLayer.h"
#include "Game/shell/ScreenUI.h"
#include "engine/core/Clock.h"

namespace pipwall {
namespace {

using server::Player;

constexpr char BATTLE[] = "zhujiemian_zhandouanniu.png";
constexpr char SWEEP[] = "zhujiemian_saodanganniu.png";
constexpr char PLUS[] = "tongyong_jiahaoanniu.png"; // the page's comes before the top bar's
constexpr char LIMIT_BOX[] = "zhujiemian_xianshibaoxiang.png";

// The clock is read when the edit is applied, not when it is made, so the next point is due 200
// seconds after the player is set up.
server::PlayerEdit withStamina(int points, int refills)
{
    return [=](Player& player) {
        player.stamina = {points, Clock::nowSeconds() + 200};
        player.leftToday.staminaRefills = refills;
    };
}

class WorldTest : public HomeTest {
protected:
    // Takes one drag per level: a positive count drags from 550 above the middle to 550 below it
    // and brings up a higher level, a negative count goes back. The wait lets the list come to
    // rest.
    void scrollMap(int levels)
    {
        const float middle = GameLayer::winSize.height / 2;
        for (int drag = 0; drag < std::abs(levels); ++drag) {
            const float reach = levels > 0 ? 550 : -550;
            game().drag({300, middle + reach}, {300, middle - reach}, 30);
            wait(1);
        }
    }
    // Rows are numbered from firstMapId, so order 1 reads that row itself and order 3 the row two
    // after it. The caption joins the order and the name with a hyphen.
    bool showsLevel(int order)
    {
        const JsonView row = GameStatic::shared()->mapCfg[config("firstMapId") + order - 1];
        return seesText(std::to_string(order) + "-" + row["name"].asString());
    }
    // Gives the amount and, while stamina is below full, the countdown to the next point; a full
    // bar has the amount alone.
    std::vector<std::string> staminaTexts()
    {
        std::vector<std::string> texts;
        for (const NodeInfo& info :
             game().findAll(byClass("BitmapLabel").inside(byImage("zhujiemian_tilidikuang.png"))))
            texts.push_back(info.text.value());
        return texts;
    }
};

TEST_F(WorldTest, TheMapOpensAtTheFrontierAndLocksWhatLiesBeyond)
{
    playOn(TAB_WORLD, {server::withMapsCleared(2)});
    EXPECT_TRUE(showsLevel(3));
    EXPECT_FALSE(sees(SWEEP));
    EXPECT_FALSE(sees("900001_icon_btn.png"));

    // Two maps are cleared, so level 3 is the frontier and level 4 is locked: pressing its grey
    // button must cost no stamina.
    scrollMap(1);
    EXPECT_TRUE(showsLevel(4));
    EXPECT_TRUE(isGray(BATTLE));
    press(BATTLE);
    EXPECT_EQ(user("user_ps"), config("psMax"));
    EXPECT_FALSE(isGray("900003_icon_btn.png"));
    EXPECT_TRUE(isGray("900004_icon_btn.png"));

    press("900001_icon_btn.png");
    wait(3);
    EXPECT_TRUE(showsLevel(1));
    EXPECT_FALSE(isGray(BATTLE));
    EXPECT_TRUE(sees(SWEEP));
    EXPECT_FALSE(sees("900001_icon_btn.png"));

    press("guankatishi_tishianniu.png");
    EXPECT_TRUE(isOpen("MapMonsterDesLayer"));
    EXPECT_TRUE(GameStatic::shared()->clickShowTips(900001));
    EXPECT_EQ(buttons("guankatishi_tishianniu.png").at(0).node->numberOfRunningActions(), 0);
}

TEST_F(WorldTest, AModeThatIsOpenHasItsOwnMapAndIsRemembered)
{
    // Eleven cleared maps are the ten normal ones and the first hard one, so the normal page opens
    // at level 10 and the hard page at level 2.
    playOn(TAB_WORLD, {server::withMapsCleared(11)});
    EXPECT_TRUE(showsLevel(10));
    EXPECT_TRUE(sees(SWEEP));
    expectRefusal("zhujiemian_emenganniu.png", Tip::NightMareModeLocked);

    press("zhujiemian_kunnananniu.png");
    wait(0.5f);
    EXPECT_TRUE(showsLevel(2));
    logInAgain();
    wait(0.5f);
    EXPECT_TRUE(sees("zhujiemian_beiditupianhard.jpg"));
    EXPECT_TRUE(showsLevel(2));

    // The device still remembers the hard mode when the server's player has lost it.
    editPlayer(server::withMapsCleared(1));
    logInAgain();
    wait(0.5f);
    // Level 1 means that the hard map is shown, since with one map cleared the normal page would
    // open at level 2.
    EXPECT_TRUE(showsLevel(1));
    EXPECT_TRUE(isGray(BATTLE));
    press("zhujiemian_putonganniu.png");
    expectRefusal("zhujiemian_kunnananniu.png", Tip::HardModeLocked);
}

TEST_F(WorldTest, ABattleIsFoughtOnTheLevelShownAndLeadsBackHome)
{
    playOn(TAB_WORLD, {server::withMapsCleared(2)});
    scrollMap(-1);
    const WeakRef<Node> home = game().waitFor(byClass("GameMainLayer")).node;
    press(BATTLE);
    game().waitFor(byClass("BattleLayer"));
    // The weak reference goes empty because the home screen is destroyed, not just covered by the
    // battle.
    EXPECT_EQ(home.get(), nullptr);
    EXPECT_EQ(GameStatic::shared()->getCurrentMapId(), 900002);
    EXPECT_THAT(takeEvents(), testing::Contains("event_doNormalBattle 普通模式900002"));

    game().waitFor(byClass("BattleBuffSelectLayer"));
    wait(1);
    press("sanxuanyibuff_kapianditu.png");
    if (sees("swapSpeedGet.png"))
        press("swapSpeedGet.png");
    wait(1);
    press("backBtn.png");
    press("zhanting_tuichuanniu.png");
    game().waitFor(byClass("GameMainLayer"));
    wait(0.5f);
    EXPECT_TRUE(showsLevel(3));
    EXPECT_THAT(staminaTexts(),
                testing::ElementsAre(std::to_string(config("psMax") - config("psBattleCost")), testing::_));
}

TEST_F(WorldTest, TheLastMapStandsInForTheFirstInTheGoldBattle)
{
    playOn(TAB_WORLD);
    GameStatic& tables = *GameStatic::shared();
    const JsonTree allMaps = tables.mapCfg;
    // With 900001 as the one row left, the choice for the gold battle can only fall on it, so
    // 900010 below proves the replacement. The copy in allMaps restores the table.
    tables.mapCfg.clear();
    tables.mapCfg.edit(900001) = allMaps[900001].value();
    tables.setSpecialBattleMode(SPECIAL_BATTLE_MODE_GOLD);

    ZrMessageManager::shared()->postMessage(MSG_SPECIAL_BATTLE_BEGIN_OK);
    tables.mapCfg = allMaps;
    EXPECT_EQ(tables.getCurrentMapId(), 900010);
    EXPECT_THAT(takeEvents(), testing::ElementsAre("event_login", "event_doGoldBattle"));
}

TEST_F(WorldTest, EachVisitAnnouncesOneNewlyOpenedMode)
{
    playOn(TAB_WORLD);
    GameStatic::shared()->setIsHardModeFirstOpen(true);
    GameStatic::shared()->setIsNightMareModeFirstOpen(true);
    const auto visit = [this] {
        ScreenUI::instance()->closeScreenChildrens();
        ScreenUI::initScreenUI();
        settle();
        return textsIn("MyAlertView");
    };

    // Both flags are set at once, yet a visit shows one alert: hard mode first, then nightmare,
    // then nothing.
    for (Tip note : {Tip::HardModeOpened, Tip::NightMareModeOpened}) {
        EXPECT_THAT(visit(), testing::ElementsAre(tipText(note)));
        press(SURE);
    }
    EXPECT_THAT(visit(), testing::IsEmpty());
}

TEST_F(WorldTest, ASweepSpendsStaminaAndCountsAGroupOfBossesOnce)
{
    playOn(TAB_WORLD);
    scrollMap(-1);
    Json::Value& group = GameStatic::shared()->mapWaveCfg.edit(900001)[0][0];
    // Starts at 1 for the group that is given a boss's id below. That group is visited first,
    // under its old id, so the change does not count it twice.
    int bossGroups = 1;
    for (JsonView wave : GameStatic::shared()->getMapWaveCfg(900001)) {
        for (JsonView each : wave) {
            if (GameStatic::shared()->getMonsterCfg(each["id"].asInt())["isBoss"].asBool()) {
                ++bossGroups;
                group["id"] = each["id"].value();
            }
        }
    }
    // With a single monster, counting groups and counting monsters would give the same number.
    ASSERT_GT(group["cnt"].asInt(), 1);
    // Neither a table without weight nor a range that is upside down may divide by zero.
    group["dropInfo"] = jsonList(jsonList(0, REWARD_GOLD, 1, 0));
    GameStatic::shared()->mapWaveCfg.edit(900001)[1][0]["dropInfo"] = jsonList(jsonList(1, REWARD_GOLD, 1, 0));
    const int gold = user("user_gold");

    press(SWEEP);
    takeRewards();
    EXPECT_GT(user("user_gold"), gold);
    EXPECT_THAT(staminaTexts(), testing::ElementsAre("25", testing::StartsWith("0")));
    EXPECT_EQ(model().achieves[28]["achieveProcess"].asInt(), 1);
    EXPECT_EQ(model().achieves[41]["achieveProcess"].asInt(), bossGroups);
}

TEST_F(WorldTest, WithoutStaminaTheRefillIsOfferedWhileOneIsLeft)
{
    // 4 points do not pay for a battle, so the press opens the refill popup. It uses up the one
    // refill, which is why the plus button is refused afterwards.
    playOn(TAB_WORLD, {withStamina(4, 1)});
    press(BATTLE);
    press("tili_guankanguanggaoanniu.png");
    game().waitUntilGone(byClass("FullPsLayer"));
    EXPECT_THAT(staminaTexts(), testing::ElementsAre("30"));
    expectRefusal(PLUS, Tip::NoPsSupplyLeft);

    editPlayer(withStamina(4, 0));
    logInAgain();
    wait(0.5f);
    scrollMap(-1);
    expectRefusal(BATTLE, Tip::NotEnoughPs);
    expectRefusal(SWEEP, Tip::NotEnoughPs);
    // Stamina is still 4, so getting CannotSweep instead of NotEnoughPs shows that progress is
    // checked before stamina.
    for (const char* progress : {"user_mapProgress", "user_hardMapProgress"})
        model().userData.edit(progress) = 0;
    expectRefusal(SWEEP, Tip::CannotSweep);
}

TEST_F(WorldTest, StaminaComesBackUntilItIsFull)
{
    playOn(TAB_WORLD, {withStamina(28, 1)});
    // 100 of the 200 seconds are left, which reads as 01:40 or slightly less.
    skipTime(100);
    EXPECT_THAT(staminaTexts(), testing::ElementsAre("28", testing::StartsWith("01:")));
    skipTime(100);
    EXPECT_THAT(staminaTexts(), testing::ElementsAre("29", testing::_));
    skipTime(config("psRecoveryInterval"));
    EXPECT_THAT(staminaTexts(), testing::ElementsAre("30"));
    skipTime(config("psRecoveryInterval"));
    expectRefusal(PLUS, Tip::PsFull);
    EXPECT_EQ(user("user_ps"), 30);
}

TEST_F(WorldTest, TheLimitedBoxIsClaimedEachTimeItsCountdownEnds)
{
    playOn(TAB_WORLD, {[](Player& player) { player.limitBoxAt = Clock::nowSeconds() + 600; }});
    // The first countdown is the 600 seconds set above; the claim starts another one, which is
    // over after 3600 seconds.
    for (int seconds : {600, 3600}) {
        EXPECT_FALSE(sees("zhujiemian_kelingqu.png"));
        EXPECT_EQ(buttons(LIMIT_BOX).at(0).node->getScale(), 1);
        expectRefusal(LIMIT_BOX, Tip::LimitBoxNotReady);
        skipTime(seconds);
        EXPECT_TRUE(hasRedPoint(LIMIT_BOX));

        const int diamonds = user("user_diamond");
        press(LIMIT_BOX);
        takeRewards();
        EXPECT_GT(user("user_diamond"), diamonds);
    }
}

} // namespace
} // namespace pipwall
