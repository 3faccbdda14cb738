/*
 * Finds the battle through its board picture and plays it by tapping and dragging what is on show.
 * A turn takes cards first, and goes on to one merge and the ultimates only if the battle then
 * runs. No state is kept between turns.
 */
#include "play_support/BattlePlayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceItem.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"

namespace pipwall {

BattleLayer* BattlePlayer::findBattle() const
{
    const auto board = _game.find(byImage("battleDiceBg.png"));
    return board ? dynamic_cast<BattleLayer*>(board->node->getParent()) : nullptr;
}

void BattlePlayer::takeTurn(const BattleLayer& battle)
{
    takeAnyCard();
    if (battle.isPaused())
        return;
    mergeAPair(battle);
    castAnUltimate(battle);
}

void BattlePlayer::takeAnyCard()
{
    for (const char* image : {BUFF_CARD, "swapSpeedGet.png"}) {
        if (const auto button = _game.find(byImage(image))) {
            _game.tap(button->rect.center());
            _game.settle();
        }
    }
}

void BattlePlayer::mergeAPair(const BattleLayer& battle)
{
    std::vector<const DiceItem*> dice;
    for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE; ++cell) {
        const DiceItem* mover = battle.getDiceWithCoordinate(cellKey(cell % BOARD_SIZE, cell / BOARD_SIZE));
        if (!mover)
            continue;
        // Compares each die only with those found before it, so a pair is tried once and the later
        // cell moves: with dice in cells 3 and 7, the one in 7 is dragged.
        for (const DiceItem* target : dice) {
            if (mover->canMergeInto(*target))
                return _game.drag(mover->getOriginPos(), target->getOriginPos());
        }
        dice.push_back(mover);
    }
}

void BattlePlayer::castAnUltimate(const BattleLayer& battle)
{
    // Asks about the pause before each column, since an earlier tap may have caused one.
    for (int column = 0; column < BOARD_SIZE && !battle.isPaused(); ++column) {
        if (battle.getMaster(column)->isCrazy())
            _game.tap(battle.getMaster(column)->getPosition() + Vec2{0, 60});
    }
}

} // namespace pipwall
