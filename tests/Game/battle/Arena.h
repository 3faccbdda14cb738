#pragma once

#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceBullet.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceItem.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "play_support/PlayTest.h"

namespace pipwall {

/// A battle that waits to be told what to do: it offers no first buff, and its empty cells hold their fire.
class StagedBattle : public BattleLayer {
public:
    using BattleLayer::checkFire;
    using BattleLayer::checkWave;
    using BattleLayer::coinBar;
    using BattleLayer::diceCount;
    using BattleLayer::freeCells;
    using BattleLayer::placeDice;
    using BattleLayer::spawnMonster;
    using BattleLayer::swapRow;

    void offerFirstBuffs() { BattleLayer::readyToWork(); }

    bool plainShots = false;

private:
    void readyToWork() override {}
    bool emptyCellsFire() const override { return plainShots; }
};

/// Stages battles in the real game, with its real skeletons. A test first rewrites the tables and the player's effects
/// that it depends on, then begins the battle.
class Arena : public PlayTest {
protected:
    static constexpr int MAP = 900001;
    static constexpr int SLIME = 400001;
    static constexpr int BOSS = 400004;
    static constexpr int FULL_HP = 100000;
    static constexpr Vec2 MID_FIELD{620, 1600};

    void SetUp() override;
    void TearDown() override;

    static Json::Value json(const std::string& text);
    static Json::Value& config(const std::string& key) { return GameStatic::shared()->configCfg.edit(key); }
    static Json::Value& mageRow(int element);
    static void setWaves(const Json::Value& waves) { GameStatic::shared()->mapWaveCfg.edit(MAP) = waves; }
    static void setTalent(int element, int effect, Json::Value value);
    static void setAchievement(int effect, int value) { GameModel::shared()->achieveEffects.edit(effect) = value; }

    /// Only builds the battle, in place of whatever is on the screen.
    void build();
    /// Runs the loop on an empty field, where no wave will come.
    void begin();
    /// Starts play as a player's choice of a buff does.
    void beginWithWaves(int buffType = 0, int buffValue = 0);
    void ticks(int count) { game().step(count * FRAMES_PER_TICK); }
    /// Steps until the condition holds, and fails the test if it never does.
    void await(const std::function<bool()>& condition);

    /// A wave group of one monster that has `FULL_HP` and starts at once, but stays where it is.
    static Json::Value dummy(int monsterId = SLIME);
    RefPtr<DiceMonster> spawn(Vec2 position = MID_FIELD, const Json::Value& group = dummy());
    DiceItem* put(int column, int row, int element, int pips);
    DiceItem* diceAt(int column, int row) const { return battle->getDiceWithCoordinate(cellKey(column, row)); }
    void dragDice(DiceItem* from, Vec2 to) { game().drag(from->getOriginPos(), to, 2); }
    DiceMaster* mage(int element) const { return battle->getMaster(columnOfElement(element)); }
    /// Taps the mage at full power and steps until his circle has cast.
    void castUltimate(int element);
    int count(const std::string& image) { return static_cast<int>(game().findAll(byImage(image)).size()); }
    static int damageOf(const DiceMonster* monster) { return monster->getHpMax() - monster->getHp(); }
    /// The server takes the result only of a battle that it has been told of.
    void registerWithServer();
    /// Wins the battle, and steps until the server has answered its report.
    void winAndReport();

    RefPtr<StagedBattle> battle;
};

} // namespace pipwall
