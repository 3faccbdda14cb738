// How the battle's scene is built.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/units/DiceItem.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteBatchNode.h"
#include "framework/audio/ZrSound.h"
#include "framework/core/ZrString.h"
#include "framework/widgets/ZrProgressBar.h"

namespace pipwall {

BattleLayer::BattleLayer() = default;
BattleLayer::~BattleLayer() = default;

bool BattleLayer::init()
{
    if (!ZrLayer::init())
        return false;
    use("TP/MainBattle.plist");
    use("TP/BatchNodes.plist");
    setTouchEnabled(true);

    // The order of these calls matters. The rules come first because makeField needs mapId for the
    // background and initCoinPower needs the roll costs.
    readRules();
    makeField();
    makeHud();
    // Writes to coinBar and diceCountLabel, so it has to follow makeHud.
    initCoinPower();
    makeBoard();
    makeWall(1);
    makeMasters();
    // makeMasters adds up the wall's health, so wallHpMax and wallHp are final only from here on.
    makeWallBar();
    if (!isSpecialBattle()) {
        makeMasterDiceByAchieve();
        makeRandDiceByAchieve();
    }

    // Gold and diamonds get an entry at once, so both are present in the rewards even if nothing
    // drops.
    battleRewards.edit(REWARD_GOLD) = 0;
    battleRewards.edit(REWARD_DIAMOND) = 0;
    // This timer advances only in tick(), so it stays silent until startPlay has scheduled the
    // updates.
    timers.add(
        {.endFrame = BattleTimer::ENDLESS, .tickCallback = {this, &BattleLayer::playBattleSound}, .interval = 0.1f});
    // The delay lets init return before a popup opens or the first wave begins.
    scheduleOnce(&BattleLayer::readyToWork, 0.1f);
    ZrSound::shared()->pushMusic(mapCfg["bgm"].asString());
    return true;
}

void BattleLayer::readRules()
{
    GameStatic* tables = GameStatic::shared();
    mapId = tables->getCurrentMapId();
    mapCfg = tables->getMapCfg(mapId);
    waveCfg = tables->getMapWaveCfg(mapId);
    waveCount = waveCfg.size();

    // [element, its bonus in each of the three modes]
    const JsonView mapEffect = mapCfg["mapEffect"];
    // The mode serves directly as the index, since slot 0 holds the element: [2, 10, 20, 30] in
    // the second mode gives element 2 a bonus of 20. Any other mode leaves the map without a
    // bonus.
    if (const int mode = tables->getCurrentMapMode(); mode >= MAP_MODE_NORMAL && mode <= MAP_MODE_NIGHTMARE)
        mapDamageBuff.edit(mapEffect[0].asInt()) = mapEffect[mode].asInt();

    const GameModel* model = GameModel::shared();
    // The base for every kill's pay. The buffs multiply it later through raiseKillCoins,
    // achievement bonus included.
    monsterDropCoin = gameConfig("monsterDropCoin").asInt() + model->getAchieveEffect(ACHIEVE_KILL_COINS);
    swapSpeedBonus = fractionOf(model->getAchieveEffect(ACHIEVE_SWEEP_PERCENT));
    rollDiceCostBase = gameConfig("rollDiceCostBase").asInt();
    rollDiceCostRate = gameConfig("rollDiceCostRate").asFloat();
    reviveTimesLeft = gameConfig("reviveTimesMax").asInt();
    autoCombineInterval = gameConfig("autoCombineInterval").asFloat();
    autoCombineMoveInterval = gameConfig("autoCombineMoveInterval").asFloat();
    diceFlyBornInterval = gameConfig("diceFlyBornInterval").asFloat();
    // A value of 0 turns the offers during battle off; see offerBuff.
    buffPerWave = gameConfig("buffPerWave").asInt();
}

void BattleLayer::makeField()
{
    // The shared parent for bullet sprites, which makeBullet hands over through addBatchChild.
    batchNode = place(this, SpriteBatchNode::create("TP/BatchNodes.pvr.ccz"), {}, Z_BARS);
    anchored(ANCHOR_BOTTOM_LEFT, addPicture(this, ZrFormat("%d_battle_bg.jpg", mapId), {}));
    monsterLayer = addNode(this);
}

void BattleLayer::makeHud()
{
    const auto [width, height] = GameLayer::winSize;
    waveLabel = addArtText(this, "", 0.5f, {width - 150, height - 60}, Z_HUD);

    coinBar = ZrProgressBar::progressBarWithBgAndSize(Sprite::createWithFrameName("zhandou_nengliangcao.png"),
                                                      Sprite::createWithFrameName("zhandou_nengliangtiao.png"),
                                                      Sprite::create(), PROGRESS_STYLE_PERCENT, GAME_FONT, 30, 0, true);
    coinBar->setAnchorPoint(ANCHOR_RIGHT);
    addChild(coinBar, Z_HUD);
    diceCountBg = addSprite(this, "diceCntDi.png", {}, Z_HUD);
    // Half its own width from the edge puts the background flush with the window's right side.
    diceCountBg->setPosition(width - diceCountBg->getWidth() / 2, height - 195);
    // The bar is anchored at its right end, which is tucked 30 under the counter's left edge: with
    // the counter centred at 900 and 200 wide, its left edge is at 800 and the bar ends at 830.
    coinBar->setPosition(diceCountBg->getPosition() + Vec2{30 - diceCountBg->getWidth() / 2, 0});
    diceCountLabel = addArtText(diceCountBg, 0, 0.4f, centerOf(diceCountBg) + Vec2{0, 15});

    backBtn = anchored(ANCHOR_LEFT, addButton(this, "backBtn.png", {this, &BattleLayer::backBtnDown},
                                              {50, waveLabel->getPositionY() - 50}, Z_HUD));
    // The node and the button inside it are hidden separately, so both must be shown before the
    // button can be seen.
    nextWaveBtnNode = hidden(addNode(this, {}, Z_HUD));
    nextWaveBtn = addButton(nextWaveBtnNode, "nextWaveBtn.png", {this, &BattleLayer::nextWaveBtnDown}, {40, 185});
    hidden(scaled(1.3f, anchored(ANCHOR_LEFT, nextWaveBtn.get())));
}

void BattleLayer::makeBoard()
{
    diceBoard = anchored(ANCHOR_BOTTOM_LEFT, addPicture(this, "battleDiceBg.png", {}, Z_BOARD));
    grayDiceBg = anchored(ANCHOR_BOTTOM_LEFT, addPicture(diceBoard, "grayDice.png", {}));
    addSkeleton(diceBoard, "huomiao", "play", Play::Loop, {150, 750});
    addSkeleton(diceBoard, "huomiao", "play", Play::Loop, {1090, 750});
    // The line starts at the top of the board, and tick() lowers it step by step.
    swapLine =
        place(diceBoard, ParticleSystem::create("effect/swap_line.plist"), {diceBoard->getWidth() / 2, BOARD_TOP}, 10);

    // At the start every cell is free. This has to be done before init makes the achievement dice.
    for (int column = 0; column < BOARD_SIZE; ++column) {
        for (int row = 0; row < BOARD_SIZE; ++row)
            freeCells.push_back(cellKey(column, row));
    }
}

void BattleLayer::makeMasters()
{
    for (JsonView record : GameModel::shared()->masters) {
        const int element = record["masterType"].asInt();
        // A master whose element has no column on the board is skipped whole: it gets no place and
        // adds nothing to the wall's health.
        const int column = columnOfElement(element);
        if (column < 0 || column >= BOARD_SIZE)
            continue;
        DiceMaster* master =
            DiceMaster::create(record["masterId"].asInt(), record["masterIndex"].asInt(), column, this);
        if (startsAtFullPower(element))
            master->makeFullPower();
        addChild(master, Z_MASTERS);
        // The first master of a column keeps the slot; a later one does not replace it.
        if (!masterMap[column])
            masterMap[column] = master;

        wallHpMax += master->getHp();
        // Keeps the smallest value among the masters, with 0 standing for none seen yet: 30, 20
        // and 25 leave 20.
        if (grayDiceDamage == 0 || master->getGrayDiceDamage() < grayDiceDamage)
            grayDiceDamage = master->getGrayDiceDamage();
    }
    // Set after the loop, when the sum is complete, so the wall starts undamaged.
    wallHp = wallHpMax;
}

} // namespace pipwall
