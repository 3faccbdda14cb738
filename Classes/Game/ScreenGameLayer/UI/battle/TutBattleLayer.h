#pragma once

#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

namespace pipwall {

/// A new player's first battle. It follows the tutorial's steps with fixed dice and monsters: a guided merge, a small
/// fight for each element, then one real wave with the first ultimate, which ends as any battle does.
///
/// The script holds the fight by stopping the loop alone, so that dice still fly and everybody keeps breathing.
class TutBattleLayer : public BattleLayer {
public:
    static TutBattleLayer* create();

    bool init() override;
    void doAoyiPre(int masterId) override;

protected:
    void observeMessages() override;
    void readyToWork() override;
    void showOfflineReward() override {}
    void checkAutoMakeDice() override;
    void rollDice() override;
    void diceBornDown(SpineModel* flight, DiceItem* dice) override;
    void moveEnd(const Touch& touch) override;
    bool emptyCellsFire() const override;
    void nextWaveBtnDown() override;
    /// Leaves nothing to chance, so that each element shows what the tip has promised.
    void applyHitEffect(DiceBullet* bullet, DiceMonster* monster) override;

private:
    void makeOpeningWave();
    void registerPointers();

    /// Does what the new step needs on the battlefield.
    void showTutObj();
    /// Ends the current step.
    void checkTutState();
    void runFight();
    void holdFight();

    std::array<DiceItem*, 2> firstPair() const;
    void showMatchingDice();
    void showMergeGesture();
    void resetHandPos(Node* hand);
    void makeTutMonster(int step);
    void resetSwapPos(int step);
    void grayDiceAppearOver();

    std::vector<std::string> tutDiceCells; ///< of the first pair, those still to be rolled
    RefPtr<Node> tutNode;                  ///< what the current step draws over the board
    Vec2 handFromPos;
    Vec2 handToPos;
};

} // namespace pipwall
