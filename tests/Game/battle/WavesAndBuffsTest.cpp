/*
 * Plays short battles on the Arena fixture to check how waves follow one another and how buff
 * cards are offered, chosen and applied. The tests edit the tables in GameStatic to get fixed
 * numbers and then read coins, waves, popups and bullets from the running battle. WavesTest
 * supplies five waves of one dummy group each and a way to clear them. BuffTest builds on it with
 * helpers that narrow the card pool, open the choice and measure a volley before and after a card
 * is taken.
 */
#include "Arena.h"

#include "Game/ScreenGameLayer/UI/battle/BattleBuff.h"
#include "Game/shell/ScreenUI.h"
#include "framework/core/ZrMessageManager.h"
#include "framework/widgets/ZrProgressBar.h"

#include <map>
#include <set>

namespace pipwall {
namespace {

constexpr char CARD[] = "sanxuanyibuff_kapianditu.png";

class WavesTest : public Arena {
protected:
    void SetUp() override
    {
        Arena::SetUp();
        Json::Value group = dummy();
        group["dropInfo"] = json("[[1, 1, 10, 10]]");
        setWaves(jsonList(jsonList(group), jsonList(group), jsonList(group), jsonList(group), jsonList(group)));
        GameStatic::shared()->mapCfg.edit(MAP, "waveInterval") = 30;
        config("rollDiceCostBase") = 100000; // the bar then shows every coin earned
    }

    double coins() const { return battle->coinBar->getProgress(); }

    void clearField()
    {
        const int wave = battle->getCurrentWave();
        // setHp is given an amount to take off, so FULL_HP is a deadly hit for each monster.
        for (DiceMonster* monster : battle->getMonsters())
            monster->setHp(FULL_HP);
        // Clearing the last wave brings no new wave number, so the end of the battle has to stop
        // the wait as well.
        await([&] { return battle->getCurrentWave() != wave || battle->hasEnded(); });
    }
};

TEST_F(WavesTest, WavesComeByTheClockOrEarlyForADwindlingReward)
{
    config("quickWaveCD") = 5;
    config("quickWaveCoinBase") = 100;
    config("quickWaveCoinRewardRate") = 20;
    config("quickWaveCoinLoseRate") = 0.1;
    setAchievement(ACHIEVE_WAVE_COINS, 1000);
    setAchievement(ACHIEVE_QUICK_WAVE_HEAL, 7);
    beginWithWaves();
    battle->setHp(100);
    clearField();
    EXPECT_EQ(coins(), 1000) << "no reward has been worked out yet, and only timed waves pay";

    // An interval of 30 takes 600 ticks: after 599 the second wave is still the latest, and one
    // more brings the third.
    ticks(599);
    EXPECT_EQ(battle->getCurrentWave(), 2);
    ticks(1);
    EXPECT_TRUE(seesText("第3波"));

    wait(6.1f);
    // The third wave came by the clock while the second was still alive, so two monsters have to
    // go before the next wave can come early.
    battle->getMonsters()[0]->setState(MONSTER_STATE_DEAD);
    battle->getMonsters()[1]->setState(MONSTER_STATE_DEAD);
    game().step();
    // Two paid waves make 2000. The 126 equals (100 + 2 × 20) × 0.9: the base and two steps of the
    // reward rate, less one tenth.
    EXPECT_EQ(coins(), 2000 + 126);
    EXPECT_EQ(battle->getWallHp(), 907);
    clearField();
    EXPECT_EQ(coins(), 2000 + 126 + 126) << "the last reward is paid again";

    clearField();
    EXPECT_TRUE(sees("shengli"));
}

TEST_F(WavesTest, MonstersStartInsideTheWaveAreaEvenWhenItIsTooNarrow)
{
    GameStatic::shared()->mapCfg.edit(MAP, "waveArea") = jsonList(600, 610);
    beginWithWaves();
    const DiceMonster* monster = battle->getMonsters().front();
    EXPECT_NEAR(monster->getPositionX(), 605, monster->getWidth());
    EXPECT_EQ(monster->getPositionY(), 2208);
}

class BuffTest : public WavesTest {
protected:
    void SetUp() override
    {
        WavesTest::SetUp();
        // This is a copy. takeCard and offerBuffs overwrite the table itself, so the full list of
        // cards has to be kept elsewhere.
        allCards = inBattlePool();
    }

    static Json::Value& inBattlePool() { return GameStatic::shared()->battleBuffCfg.edit()[BUFF_POOL_IN_BATTLE]; }

    /// Leaves only the first rows in the in-battle pool, and opens its popup.
    void offerBuffs(int poolSize)
    {
        // resize cuts the table itself and would pad it with nulls if asked for more rows than are
        // left, so a later call must not ask for more.
        inBattlePool().resize(poolSize);
        config("buffPerWave") = 1;
        beginWithWaves();
        battle->checkWave(false);
    }

    std::set<int> cardRows()
    {
        std::set<int> rows;
        for (const NodeInfo& card : game().findAll(byClass("ZrButton").inside(byClass("BattleBuffSelectLayer")))) {
            if (card.image == CARD)
                rows.insert(card.node->getTag());
        }
        return rows;
    }

    /// Has the running battle offer nothing but the table's card of that type, and taps it. Returns the card's value.
    int takeCard(int type)
    {
        const auto row =
            std::find_if(allCards.begin(), allCards.end(), [&](auto& card) { return card["effectType"] == type; });
        if (row == allCards.end())
            throw std::runtime_error("the table has no such card");
        // With one row in the pool the draw has no choice. The iterator points into allCards, so
        // replacing the pool leaves it valid for the return below.
        inBattlePool() = jsonList(*row);
        battle->checkWave(false);
        tap(CARD);
        return (*row)["effectValue"][0].asInt();
    }

    void dismiss(const std::string& popup)
    {
        ScreenUI::instance()->removeGameLayerChild(static_cast<Layer*>(game().waitFor(byClass(popup)).node.get()));
    }

    /// The one way to a pause popup while the cards cover the back button.
    void openPauseByOfflineEarnings()
    {
        ZrMessageManager::shared()->postMessage(MSG_OFFLINE_REWARD);
        dismiss("OfflineRewardLayer");
        ASSERT_TRUE(isOpen("BattlePauseLayer"));
    }

    void beginWithOffers()
    {
        config("buffPerWave") = 1;
        beginWithWaves();
        game().step();
    }

    /// Every mage fires a die of his own element. The damage of each bullet, by element.
    std::map<int, std::vector<int>> volley()
    {
        // Bullets of an earlier volley stay in the list, since the battle no longer updates, so
        // counting starts behind them.
        const std::size_t earlier = battle->getBullets().size();
        battle->unscheduleUpdate(); // the bullets stay where they start
        for (const int element : ELEMENTS)
            mage(element)->attack(1, element);
        wait(1);
        std::map<int, std::vector<int>> damage;
        for (std::size_t i = earlier; i < battle->getBullets().size(); ++i) {
            const DiceBullet* bullet = battle->getBullets()[i];
            // Attack types run in the same order as the elements, starting with the blast of fire,
            // so the distance from ATTACK_BLAST gives the element.
            damage[ELEMENT_FIRE + bullet->getAtkType() - ATTACK_BLAST].push_back(bullet->getAtk());
        }
        return damage;
    }

    Json::Value allCards;
};

TEST_F(BuffTest, BeforeTheBattleACardGivesItsOwnBuffAndTheAdAllOfThem)
{
    config("monsterDropCoin") = 5;
    // Fixed values keep the sums below independent of the table: 20 percent more turns 5 coins a
    // kill into 6, and a factor of 2 turns 10 gold into 20.
    GameStatic::shared()->battleBuffCfg.edit()[BUFF_POOL_BEFORE_BATTLE][1]["effectValue"][0] = 20;
    GameStatic::shared()->battleBuffCfg.edit()[BUFF_POOL_BEFORE_BATTLE][2]["effectValue"][0] = 2;
    constexpr int AD = 3; // the button after the three cards
    for (const auto& [button, merges, coinsEach, goldEach] :
         {std::tuple{0, true, 5, 10}, {1, false, 6, 10}, {2, false, 5, 20}, {AD, true, 6, 20}}) {
        SCOPED_TRACE(button);
        const int gold = user("user_gold");
        build();
        battle->offerFirstBuffs();
        game().tap(
            game().findAll(byClass("ZrButton").inside(byClass("BattleBuffSelectLayer"))).at(button).rect.center());
        settle();
        EXPECT_EQ(sees("zidonghecheng_kai.png"), merges);
        clearField();
        EXPECT_EQ(coins(), coinsEach);
        winAndReport();
        EXPECT_EQ(user("user_gold"), gold + goldEach);
        dismiss("BattleResultLayer");
    }
}

TEST_F(BuffTest, WithNoCardToOfferPlayStartsAtOnce)
{
    GameStatic::shared()->battleBuffCfg.edit()[BUFF_POOL_BEFORE_BATTLE].clear();
    build();
    battle->offerFirstBuffs();
    EXPECT_EQ(battle->getCurrentWave(), 1);
    EXPECT_FALSE(isOpen("BattleBuffSelectLayer"));
}

TEST_F(BuffTest, EachUltimateCardCastsItsMagesUltimate)
{
    // The five ultimate cards have consecutive types, in the order of the effects listed here.
    int type = BUFF_FIRE_ULTIMATE;
    for (const char* effect : {"fire_wave", "leifada", "shuifada", "big_wind", "soil_shiled"}) {
        beginWithOffers();
        takeCard(type++);
        await([&] { return !battle->isPaused() && sees(effect); });
    }
}

TEST_F(BuffTest, EachAttackCardRaisesItsOwnMageAlone)
{
    for (const int element : ELEMENTS) {
        beginWithOffers();
        auto expected = volley();
        const int percent = takeCard(BUFF_FIRE_ATK + columnOfElement(element));
        auto raised = volley();
        // Damage is a whole number, so the base may have lost up to 1 in rounding. The factor
        // scales that loss too, which makes the factor itself the tolerance.
        EXPECT_NEAR(raised.at(element).at(0), expected.at(element).at(0) * bonusFactor(percent), bonusFactor(percent));
        // With the raised mage's own entry taken over, comparing the whole maps proves that the
        // other four did not change.
        expected[element] = raised[element];
        EXPECT_EQ(raised, expected) << element;
    }
}

TEST_F(BuffTest, EachBulletCardAddsToTheShotsOfItsOwnElementAlone)
{
    for (const int element : {ELEMENT_WATER, ELEMENT_WIND, ELEMENT_EARTH}) {
        beginWithOffers();
        auto expected = volley();
        const int extras = takeCard(BUFF_WATER_BULLETS + element - ELEMENT_WATER);
        // int{} takes a copy first, because assign must not be given a reference into the vector
        // it refills. Two extras, for example, would make three shots of equal damage.
        expected[element].assign(1 + extras, int{expected.at(element).at(0)});
        EXPECT_EQ(volley(), expected) << element;
    }
}

TEST_F(BuffTest, TheDiceCardRollsAndTheSpeedCardWorksWithoutItsAd)
{
    beginWithOffers();
    const int rolls = takeCard(BUFF_EXTRA_DICE);
    wait(5);
    EXPECT_EQ(battle->freeCells.size(), static_cast<std::size_t>(BOARD_SIZE * BOARD_SIZE - rolls));

    const int seconds = takeCard(BUFF_SPEED_UP);
    tap("swapSpeedGet.png");
    game().waitFor(byText(std::to_string(seconds - 1) + ".0"), 3 * SceneDriver::FRAMES_PER_SECOND);
}

TEST_F(BuffTest, ABuffIsOfferedEveryFewWavesAndHoldsTheBattleUntilItIsChosen)
{
    config("buffPerWave") = 3;
    inBattlePool() = json(R"([{"effectType": 9, "effectValue": [4], "picName": "buff_9.png", "des": "a"}])");
    config("buffSwapSpeedUpTimePlusRate") = 3;
    beginWithWaves();
    clearField();
    clearField();
    EXPECT_FALSE(battle->isPaused());
    clearField();

    openPauseByOfflineEarnings();
    tap("zhanting_fanhuiannu.png");
    EXPECT_TRUE(battle->isPaused()) << "leaving the pause popup does not skip the choice";

    tap(CARD);
    shot("speed_up_offer");
    tap("swapSpeed2Get.png");
    // The card's value of 4 times the rate of 3 gives 12 for this button.
    game().waitFor(byText("12.0"));
    EXPECT_TRUE(ScreenUI::instance()->isClearOnGamelayer());
}

TEST_F(BuffTest, ARedrawShowsOtherCardsAsFarAsThePoolHasAny)
{
    // The sizes have to go down, as offerBuffs shortens the pool for good. With 6 rows two draws
    // of 3 show them all; with 4 the redraw must include the one left out; with 2 both draws are
    // the same.
    for (const auto& [poolSize, shown, seenInTwoDraws] : {std::tuple{6, 3u, 6u}, {4, 3u, 4u}, {2, 2u, 2u}}) {
        offerBuffs(poolSize);
        for (int redraw = 0; redraw < 3; ++redraw) {
            std::set<int> seen = cardRows();
            EXPECT_EQ(seen.size(), shown);
            tap("sanxuanyibuff_huanyipi.png");
            wait(0.5f);
            seen.merge(cardRows());
            EXPECT_EQ(seen.size(), seenInTwoDraws);
        }
    }
    offerBuffs(0);
    EXPECT_FALSE(battle->isPaused());
}

TEST_F(BuffTest, AWallThatFallsAsABuffIsOfferedEndsTheBattleForGood)
{
    config("reviveTimesMax") = 0;
    offerBuffs(6);
    registerWithServer();
    openPauseByOfflineEarnings();
    battle->setHp(battle->getWallHp());
    EXPECT_FALSE(isOpen("BattleBuffSelectLayer") || isOpen("BattlePauseLayer"));

    // These calls arrive after the defeat. None of them may start a wave, cast the ultimate or
    // turn the result into a win.
    battle->checkWave(true);
    battle->selectBuffInBattleOver(BUFF_FIRE_ULTIMATE, 1);
    battle->battleEnd(true);
    EXPECT_TRUE(battle->isPaused());
    EXPECT_EQ(battle->getCurrentWave(), 2);
    EXPECT_FALSE(sees("1_mofazhen"));
    EXPECT_FALSE(sees("shengli"));

    game().waitFor(byImage("sureBtn.png")); // the result is not frozen
    settle();
    tap("sureBtn.png");
    EXPECT_TRUE(ScreenUI::instance()->isClearOnGamelayer());
}

} // namespace
} // namespace pipwall
