/*
 * Implements the fixture that stages battles for the tests. SetUp() starts the game and levels the
 * tables, a test then adjusts them, and build() puts a fresh battle on the screen. After that
 * begin() or beginWithWaves() sets it going, and the other helpers place pieces, step the game or
 * report to the server.
 */
#include "Arena.h"

#include "Game/net/ServerProtocol.h"
#include "Game/shell/ScreenUI.h"

namespace pipwall {

void Arena::SetUp()
{
    play({server::pastTutorial()});
    GameStatic::shared()->setCurrentMapId(MAP);
    GameStatic::shared()->mapCfg.edit(MAP, "mapEffect") = Json::Value();
    // Without starting coins no dice are bought, so the board holds just what a test puts there. A
    // test that needs one of these settings changes it before building.
    for (const char* key : {"battleCoin", "monsterDropCoin", "buffPerWave"})
        config(key) = 0;
    for (const int element : ELEMENTS) {
        mageRow(element)["hpBase"] = 200;
        setTalent(element, TALENT_ATK_PERCENT, 100);
    }
}

void Arena::TearDown()
{
    // Lets go of the battle before the base class takes down the game it belongs to.
    battle = nullptr;
    PlayTest::TearDown();
}

Json::Value Arena::json(const std::string& text)
{
    JsonTree tree;
    tree.parse(text);
    // Records a failure but goes on, so the caller still receives a null value.
    EXPECT_FALSE(tree.isNull()) << text;
    return tree.value();
}

Json::Value& Arena::mageRow(int element)
{
    return GameStatic::shared()->magicianCfg.edit(100000 + element);
}

void Arena::setTalent(int element, int effect, Json::Value value)
{
    GameModel::shared()->talentEffects.edit(element, effect) = std::move(value);
}

void Arena::build()
{
    // Clears away the previous battle, which lets one test build several in a loop.
    ScreenUI::instance()->closeScreenChildrens();
    battle = createObject<StagedBattle>();
    ScreenUI::instance()->addScreenUiChild(battle);
}

void Arena::begin()
{
    build();
    battle->checkFire();
    battle->scheduleUpdate();
}

void Arena::beginWithWaves(int buffType, int buffValue)
{
    build();
    battle->selectBuffBeforeBattleOver(buffType, buffValue);
}

void Arena::await(const std::function<bool()>& condition)
{
    // An exception ends the whole test, whereas a failed ASSERT would only return from this
    // helper.
    if (!game().stepUntil(condition))
        throw std::runtime_error("it never happened");
}

Json::Value Arena::dummy(int monsterId)
{
    Json::Value group =
        json(R"({"cnt": 1, "speed": 0, "atk": 10, "atkInterval": 1, "bulletSpeed": 10, "isTutMonster": 1})");
    group["id"] = monsterId;
    group["hp"] = FULL_HP;
    return group;
}

RefPtr<DiceMonster> Arena::spawn(Vec2 position, const Json::Value& group)
{
    return battle->spawnMonster(group, 0, position);
}

DiceItem* Arena::put(int column, int row, int element, int pips)
{
    DiceItem* dice = DiceItem::createDiceItem(cellKey(column, row), pips, element);
    battle->placeDice(dice);
    return dice;
}

void Arena::castUltimate(int element)
{
    mage(element)->makeFullPower();
    game().tap(mage(element)->getPosition() + Vec2{0, 60});
    // The pause proves that the tap, 60 above the mage's position, took effect; its end marks the
    // end of the cast.
    ASSERT_TRUE(battle->isPaused());
    await([&] { return !battle->isPaused(); });
}

void Arena::registerWithServer()
{
    ServerProtocol::battle_begin();
    // The server has to know of the battle before a result is sent, so this waits before the
    // caller goes on.
    settle();
}

void Arena::winAndReport()
{
    registerWithServer();
    battle->battleEnd(true);
    game().waitFor(byImage("sureBtn.png"));
    settle();
}

} // namespace pipwall
