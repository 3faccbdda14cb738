#pragma once

#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"
#include "Game/ScreenGameLayer/UI/battle/BattleTimer.h"
#include "Game/data/GameEnums.h"
#include "Game/data/JsonTree.h"
#include "framework/widgets/ZrLayer.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace pipwall {

class AoYi;
class BitmapLabel;
class DiceBullet;
class DiceItem;
class DiceMaster;
class DiceMonster;
class SpineModel;
class Sprite;
class UIPopup;
class ZrButton;
class ZrProgressBar;

/// A battle: the board with its dice and sweep line, the five mages, the wall, and the field with its monsters and
/// bullets. The board lies at the origin, so all of them share one system of coordinates.
///
/// `init` builds the scene, the choice of a buff starts the loop, and `battleEnd` hands over to a popup. The loop is
/// the battle's only clock. The tutorial's and the gold battle derive from this class.
class BattleLayer : public ZrLayer {
public:
    using MonsterList = std::vector<RefPtr<DiceMonster>>;
    using BulletList = std::vector<RefPtr<DiceBullet>>;

    BattleLayer();
    ~BattleLayer() override;

    // Set-up (BattleLayerSetup.cpp)

    bool init() override;

    // Starting, pausing, ending and leaving (BattleLayer.cpp)

    void onEnter() override;
    /// Holds the loop and every skeleton.
    void pauseBattle();
    /// Does nothing once the battle has ended, or while a buff waits to be chosen.
    void resumeBattle();
    /// Only the first call counts, until a revive.
    virtual void battleEnd(bool win);
    void giveUpRevive();
    void reviveOk();
    /// Ends this layer's life and starts the way back to the home screen.
    void leaveBattle();
    bool hasEnded() const { return battleEnded; }

    // The loop and its targets (BattleLayerLoop.cpp). The targets are those of the last frame; each may be null.

    void update(float seconds) override;
    const MonsterList& getMonsters() const { return monsters; }
    const BulletList& getBullets() const { return bullets; }
    /// The monster nearest the wall.
    DiceMonster* getTargetMonster() const { return targetMonster; }
    void setTargetMonster(DiceMonster* monster);
    DiceMonster* getHpLeastMonster() const { return hpLeastMonster; }
    void setHpLeastMonster(DiceMonster* monster);
    DiceMonster* getInChantMonster() const { return inChantMonster; }
    void setInChantMonster(DiceMonster* monster);
    DiceMonster* getHpLeastBoss() const { return hpLeastBoss; }
    void setHpLeastBoss(DiceMonster* monster);
    bool hasLiveTarget() const;
    DiceMonster* getRandomMonsterToHit() const;
    /// Counts round the chanting monsters.
    DiceMonster* geTRandomMonsterInChant(int index) const;

    // The board (BattleLayerBoard.cpp)

    /// The key of the cell under the point; empty off the board.
    static std::string getCoordinateWithPoint(Vec2 point);
    DiceItem* getDiceWithCoordinate(const std::string& key) const;
    DiceMaster* getMaster(int column) const;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { moveEnd(touch); }
    void onTouchCancelled(const Touch& touch) override { moveEnd(touch); }

    // Buffs (BattleLayerBuffs.cpp). `value` is the first number of the card's "effectValue".

    /// These two start play.
    void selectBuffBeforeBattleOver(int type, int value);
    void allBuffBeforeBattleGet(int coinRate, int dropMul);
    /// Pauses the battle until one of the next two is called.
    void awaitBuffChoice();
    void selectBuffInBattleOver(int type, int value);
    void updateSwapSpeedUpRateByBuff(int seconds);
    int getExtraBulletCount(int element) const;
    /// In percent.
    int getMapDamageBuff(int element) const { return mapDamageBuff[element].asInt(); }

    // Waves (BattleLayerWaves.cpp)

    /// The number of the last wave started.
    int getCurrentWave() const { return currentWave; }
    /// The monster joins the others at the end of the frame.
    void makeCallMonster(JsonView group, Vec2 position, bool withAppearEffect);
    /// How many targetable monsters have one of these ids.
    int getNeedMonstersCount(JsonView monsterIds) const;

    // Earnings (BattleLayerCoins.cpp, BattleLayerAchievements.cpp)

    virtual void monsterDrop(JsonView dropTable);
    void updateSomeAchieve(int type, int amount);

    // Bullets and numbers (BattleLayerBullets.cpp)

    void makeBullet(DiceBullet* bullet);
    void makeDamageFont(int amount, Vec2 position);
    void makeMonsterCureFont(int amount, Vec2 position);
    void addBatchChild(Sprite* sprite);
    /// The damage of an empty cell's shot.
    int getGrayDiceDamage() const { return grayDiceDamage; }
    void setGrayDiceDamage(int value) { grayDiceDamage = value; }

    // What monsters' skills do to others (BattleLayerSkills.cpp). Rates are fractions.

    void monsterAoeRage(const Rect& area, float rate, float seconds);
    void monsterAtkPlus(const Rect& area, float rate, float seconds);
    void monsterAddHpShiled(const Rect& area, int percent);
    void monsterAddHpLimit(const Rect& area, int percent);
    void checkPeaceRange(const Rect& area, int percent);
    void allMonsterAddHp(int percent);
    /// Lasts that long at most; the caster takes it away sooner when its chant ends early.
    SpineModel* makePeaceEffect(const std::string& skeletonName, Vec2 position, int seconds);
    /// These three strike a random mage.
    void makeEffectOnMaster(const std::string& skeletonName, int skillType, int percent);
    void blockMasterAtk(const std::string& skeletonName, Vec2 from, int seconds);
    void blockMasterSkill(int seconds);

    // The wall (BattleLayerWall.cpp)

    /// The wall takes that much damage, its shield first.
    void setHp(int damage);
    void addWallHp(int amount);
    int getWallHp() const { return wallHp; }
    int getWallHpMax() const { return wallHpMax; }
    int getShieldHp() const { return shieldHp; }

    // Ultimates (BattleLayerSpellCircles.cpp, BattleLayerUltimates.cpp)

    /// Darkens and pauses the battle and plays the mage's spell circle, which then casts his ultimate.
    virtual void doAoyiPre(int masterId);
    /// Pushes the monsters within `pushBack` of the wall back to that distance, and hurts them.
    void makeFireEffect(int atk, int pushBack);
    void lightAoyiDamage(const AoYi* aoyi);
    void fireAoyiDamage(const AoYi* aoyi) { lightAoyiDamage(aoyi); }
    int getIceAoyiDamage() const { return iceAoyiDamage; }
    void setIceAoyiDamage(int value) { iceAoyiDamage = value; }
    float getIceAoyiTime() const { return iceAoyiTime; }
    void setIceAoyiTime(float value) { iceAoyiTime = value; }

protected:
    /// The keys of `timerMap`. The blocks on a mage use his table id, and ten times that.
    enum TimerId {
        BATTLE_TIMER_WAVE = 0,
        BATTLE_TIMER_EARTH_SHIELD = 3,
        BATTLE_TIMER_QUICK_WAVE = 4,
        BATTLE_TIMER_NEXT_WAVE_REWARD = 5,
        BATTLE_TIMER_WIND_AOYI = 10,
        BATTLE_TIMER_AUTO_COMBINE = 18,
    };
    /// The z orders of the layer's children. The field and its bullets lie at 0.
    enum ZOrder { Z_BARS = 3, Z_EARTH_CIRCLE = 4, Z_BOARD = 5, Z_MASTERS = 10, Z_HUD = 20, Z_ULTIMATE = 10001 };

    // BattleLayer.cpp
    /// Called on entering the scene.
    virtual void observeMessages();
    /// Called a moment after `init`.
    virtual void readyToWork();
    virtual void showOfflineReward();
    void backBtnDown();
    void playBattleSound();
    /// Ends and pauses the battle. False when it had ended already.
    bool stopPlay();
    void showResult(bool win);

    // BattleLayerBoard.cpp
    /// Rolls a die if one is waiting and a cell is free, and otherwise looks for an automatic merge.
    virtual void checkAutoMakeDice();
    /// Needs a free cell.
    virtual void rollDice();
    virtual void diceBornDown(SpineModel* flight, DiceItem* dice);
    virtual void moveEnd(const Touch& touch);
    /// Puts a new die on its cell at once.
    void placeDice(DiceItem* dice);
    /// Has a new die fly to its cell, which uses up a roll.
    void launchDice(DiceItem* dice);
    void landDice(SpineModel* flight, DiceItem* dice);
    std::string randomFreeCell() const;
    DiceItem* diceUnder(const Touch& touch) const;
    /// The target gains a pip and the mover leaves the board.
    void mergeDice(DiceItem* mover, DiceItem* target);
    /// Puts the dragged die, if there is one, back on its cell.
    void cancelDrag();

    // BattleLayerSweep.cpp
    /// Fires the row that the sweep line has reached.
    virtual void checkFire();
    virtual bool emptyCellsFire() const { return true; }

    // BattleLayerWaves.cpp
    /// Starts the next wave. `timed` is false when it is called early.
    void checkWave(bool timed);
    virtual void nextWaveBtnDown();
    /// Not during the loop's walk over the monsters; see `makeCallMonster`.
    DiceMonster* spawnMonster(JsonView group, int index, Vec2 position);
    void showWaveNumber();

    // BattleLayerCoins.cpp
    void updateBattleCoin(int coins);

    // BattleLayerBullets.cpp
    /// True when the mage's bullet has hit a monster or left the window.
    virtual bool checkBulletHitMonster(DiceBullet* bullet);
    /// The slow, repel or twist that a hit may bring before its damage.
    virtual void applyHitEffect(DiceBullet* bullet, DiceMonster* monster);
    static void slowMonster(const DiceBullet* bullet, DiceMonster* monster, bool dispel);
    static void twistMonster(const DiceBullet* bullet, DiceMonster* monster, int seconds);

    bool battleEnded = false;
    TimerList timers;
    TimerMap timerMap;
    MonsterList monsters;
    int waveCount = 0;
    int currentWave = 0;

    RefPtr<Sprite> diceBoard; ///< parent of the dice, the sweep line, the wall and its bars
    RefPtr<Sprite> grayDiceBg;
    std::vector<std::string> freeCells;
    WeakRef<DiceItem> dragDice;
    int diceCount = 0; ///< rolls waiting

    RefPtr<Node> swapLine;
    int swapRow = BOARD_SIZE - 1; ///< the row that fires next; below 0 the line starts over
    int swapStepCounter = 0;      ///< ticks made in this row
    float swapSpeedBonus = 0;     ///< a fraction

    RefPtr<ZrProgressBar> coinBar;
    RefPtr<Sprite> diceCountBg;
    RefPtr<BitmapLabel> diceCountLabel;
    RefPtr<ZrButton> backBtn;
    RefPtr<Node> nextWaveBtnNode;
    RefPtr<ZrButton> nextWaveBtn;

private:
    // BattleLayerSetup.cpp
    void readRules();
    void makeField();
    void makeHud();
    void makeBoard();
    void makeMasters();

    // BattleLayer.cpp
    void closeInterruptions();
    void spineKeyFrameTrigger(SpineModel* wave, const std::string& event);

    // BattleLayerLoop.cpp
    void tick();
    void updateBullets();
    void moveMonsterBullet(DiceBullet* bullet);
    void updateMonsters();
    void chooseTargets();

    // BattleLayerBoard.cpp, BattleLayerAutoCombine.cpp
    void addToBoard(DiceItem* dice);
    void makeAutoCombineSwitch();
    void autoCombineSwitchBtnDown();
    void startAutoCombineDice();
    void autoCombineDice();
    bool pickCombineDice(int pips);
    void autoCombineMoveEnd();

    // BattleLayerSweep.cpp
    float ticksPerRow(bool spedUp) const;
    void updateSwapStatus();
    void showSpeedUp();
    void countDownSpeepUpTimeLeft();

    // BattleLayerBuffs.cpp
    void raiseKillCoins(int percent);
    void startPlay();
    void offerBuff();
    void buffChosen();

    // BattleLayerWaves.cpp
    void beginWave();
    void makeMonsters(int waveIndex);
    DiceMonster* addToField(JsonView group, int index, Vec2 position);
    void showNextWaveBtn();
    void updateNextWaveReward();
    void nextWaveRewardCountDown();
    void hideNextWaveBtn();

    // BattleLayerCoins.cpp
    void initCoinPower();
    int barCost() const;
    void updateCoinBar(int coins);
    void addRolls(int count);

    // BattleLayerAchievements.cpp
    static bool startsAtFullPower(int element);
    void makeMasterDiceByAchieve();
    void makeRandDiceByAchieve();
    void updateCombineAchieve(int element, int pips);
    void countStreak(int feat, bool continues);
    bool isEarthFeatDone() const;
    void countWin();

    // BattleLayerBullets.cpp
    DiceMonster* findHitMonster(DiceBullet* bullet) const;
    void splash(const DiceMonster* first, const DiceBullet* bullet);
    void makeLightChain(DiceMonster* first, const DiceBullet* bullet);
    /// Starts the number above those that it would cover. Before its first frame, while its rise can still follow.
    void keepNumberLegible(Node* number);
    static bool sortByDis(const DiceMonster* a, const DiceMonster* b);

    // BattleLayerSkills.cpp
    /// Copies, so that what is done to the monsters may change the battle's lists.
    std::vector<DiceMonster*> targetableMonsters() const;
    std::vector<DiceMonster*> monstersIn(const Rect& area) const;
    DiceMaster* randomMaster() const;
    void doBlockMasterAtk(DiceMaster* master, int seconds);
    void blockMasterAtkOver(int column);
    void blockMasterSkillOver(int column);
    void liftBlocks(const DiceMaster* master);

    // BattleLayerWall.cpp
    void makeWallBar();
    void makeWall(int stage);
    void updateWallHpBar();
    void updateShieldHpBar();
    void makeWallCureFont(int amount);
    void raiseShield(int hp, int seconds);
    void shieldDisappear();

    // BattleLayerSpellCircles.cpp
    void endPreparation();
    /// The listeners of the newest circle, which end the preparation and then do what those of an older one do.
    void lastKeyFrameTrigger(SpineModel* circle, const std::string& event);
    void lastMofaZhenAniOver(SpineModel* circle, const std::string& animation);
    void oldKeyFrameTrigger(SpineModel* circle, const std::string& event);
    void oldMofaZhenAniOver(SpineModel* circle, const std::string& animation);

    // BattleLayerUltimates.cpp
    void doAoyi(int masterId);
    void castFire(int masterId, JsonView rows);
    void castThunder(int masterId);
    void castIce(int masterId);
    void castWind(int masterId, JsonView effect);
    void castEarth(JsonView effect);
    void makeIceEffect();
    static int pushBackGoal(int line);
    void checkWindCollider();
    void windAoyiOver();

    int mapId = 0;
    JsonView mapCfg;
    JsonView waveCfg;
    JsonTree mapDamageBuff;
    int frameCounter = 0;
    int reviveTimesLeft = 0;
    bool _choosingBuff = false;
    std::vector<WeakRef<UIPopup>> _interruptions; ///< the pause and buff popups, which must not outlast play

    RefPtr<Node> monsterLayer;
    RefPtr<Node> batchNode;
    MonsterList newMonsters; ///< summoned during this frame
    BulletList bullets;
    // Rebuilt whenever a monster has left `monsters`.
    std::vector<DiceMonster*> aliveMonsters;
    std::vector<DiceMonster*> chantingMonsters;
    WeakRef<DiceMonster> targetMonster;
    WeakRef<DiceMonster> hpLeastMonster;
    WeakRef<DiceMonster> inChantMonster;
    WeakRef<DiceMonster> hpLeastBoss;

    RefPtr<BitmapLabel> waveLabel;
    int buffPerWave = 0;
    int nextWaveReward = 0;     ///< the coins for calling the next wave now
    int nextWaveRewardStep = 0; ///< what it loses each second

    std::array<RefPtr<DiceMaster>, BOARD_SIZE> masterMap; ///< by column
    int grayDiceDamage = 0;
    std::vector<WeakRef<Node>> hitNumbers; ///< the damage and healing numbers over monsters, while they show
    std::map<int, int> extraBullets;       ///< by element

    std::map<std::string, RefPtr<DiceItem>> diceMap; ///< by cell; a flying die is neither here nor in `freeCells`
    bool diceFlying = false;
    float diceFlyBornInterval = 0;

    RefPtr<ZrButton> autoCombineSwitch;
    bool autoCombineOn = false;
    bool autoCombining = false;  ///< a merge is waiting or moving
    bool needAutoCombine = true; ///< the board may hold a pair
    float autoCombineInterval = 0;
    float autoCombineMoveInterval = 0;
    RefPtr<DiceItem> combineMover;
    RefPtr<DiceItem> combineTarget;

    int stepsPerRow = BATTLE_TICKS_PER_SECOND;
    float swapStepPixels = 0;
    int speedUpRowsLeft = 0;
    RefPtr<Node> speedUpNode;

    int coinsInBar = 0;
    int barsFilled = 0;
    int rollDiceCostBase = 0;
    float rollDiceCostRate = 0;
    int monsterDropCoin = 0;
    int dropMultiplier = 1;
    JsonTree battleRewards;
    JsonTree achieveCounters;
    JsonTree eggCounters; ///< the progress of the hidden feats

    int wallHp = 0;
    int wallHpMax = 0;
    int wallStage = 0;
    RefPtr<Sprite> wallSprite;
    RefPtr<Sprite> wallHpBarBg;
    RefPtr<Sprite> wallHpBar;
    float wallHpBarWidth = 0;
    bool earthShieldOn = false;
    int shieldHp = 0;
    int shieldHpMax = 0;
    int shieldSeconds = 0;
    RefPtr<Sprite> shieldHpBar;
    WeakRef<SpineModel> earthShieldSpine;
    WeakRef<SpineModel> earthShieldHoldSpine; ///< the earth circle, which stays while the shield stands

    RefPtr<Node> aoyiDarkLayer;
    WeakRef<SpineModel> mofaZhenSpine; ///< the newest spell circle
    RefPtr<AoYi> windAoyi;
    int iceAoyiDamage = 0;
    float iceAoyiTime = 0;
};

/// Whether the battle is the timed gold battle.
bool isSpecialBattle();

} // namespace pipwall
