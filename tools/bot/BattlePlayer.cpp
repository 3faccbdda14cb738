/*
 * Plays a battle by looking at the visible nodes and touching what they show. fight() repeats a
 * look and a move about once a second until a result appears, which confirmResult() reads and
 * confirms; takeTurn() makes a single such move for callers that run the clock themselves. A move
 * is the first that applies of taking a buff, casting an ultimate, calling a wave and merging two
 * dice. No state is kept between moves, so each works from a fresh view.
 */
#include "tools/bot/BattlePlayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "tools/bot/Screen.h"

#include <algorithm>
#include <cstdio>

namespace pipwall {
namespace {

constexpr char VICTORY[] = "shengli";
constexpr char DEFEAT[] = "shibai";
constexpr int FRAMES_BETWEEN_MOVES = GameDriver::FRAMES_PER_SECOND;
constexpr int LONGEST_BATTLE_SECONDS = 15 * 60;
/// With more monsters than this on the field he calls no wave.
constexpr int CROWD = 8;

struct Die {
    int element = 0;
    int pips = 0;
    Vec2 place;

    // The division drops the fraction: a die 2.5 cells right of BOARD_LEFT is in column 2.
    bool isUnderItsMage() const
    {
        return static_cast<int>(place.x - BOARD_LEFT) / CELL_SIZE == columnOfElement(element);
    }
};

// The pointer leads into the view and is good only as long as that is.
const NodeInfo* findImage(const std::vector<NodeInfo>& view, std::string_view image)
{
    const auto found = std::ranges::find(view, image, &NodeInfo::image);
    return found == view.end() ? nullptr : &*found;
}

// An image such as "dice_3_2.png" gives element 3 and 2 pips; images that do not yield both
// numbers are left out.
std::vector<Die> diceIn(const std::vector<NodeInfo>& view)
{
    std::vector<Die> dice;
    for (const NodeInfo& info : view) {
        Die die{.place = info.rect.center()};
        if (std::sscanf(info.image.c_str(), "dice_%d_%d.png", &die.element, &die.pips) == 2)
            dice.push_back(die);
    }
    return dice;
}

} // namespace

BattlePlayer::Outcome BattlePlayer::fight()
{
    _game.waitFor(byImage(BUFF_CARD));
    // Time is counted in frames run, not by the clock on the wall, so the limit of 900 seconds
    // means the same on a slow machine.
    const std::int64_t start = _game.framesRun();
    for (;; _game.step(FRAMES_BETWEEN_MOVES)) {
        const View view = _game.nodes();
        const auto seconds = static_cast<int>((_game.framesRun() - start) / GameDriver::FRAMES_PER_SECOND);
        if (findImage(view, VICTORY) || findImage(view, DEFEAT))
            return confirmResult(seconds);
        if (seconds > LONGEST_BATTLE_SECONDS)
            throw std::runtime_error("the battle does not end");

        // A close button in view is taken for the offer of a revive and comes before any move.
        if (const NodeInfo* noRevive = findImage(view, CLOSE_BUTTON))
            _game.tap(noRevive->rect.center());
        else
            move(view);
    }
}

void BattlePlayer::takeTurn()
{
    move(_game.nodes());
}

void BattlePlayer::takeAnyCard()
{
    takeCard(_game.nodes());
}

// Finds the board by its image and takes its parent. Null if there is no board or its parent is
// not a BattleLayer.
BattleLayer* BattlePlayer::findBattle() const
{
    const auto board = _game.find(byImage("battleDiceBg.png"));
    return board ? dynamic_cast<BattleLayer*>(board->node->getParent()) : nullptr;
}

void BattlePlayer::move(const View& view)
{
    // Each call returns whether it acted, and the first that did ends the chain, so that no second
    // move relies on an outdated view.
    if (!takeCard(view) && !castAnUltimate(view) && !callNextWave(view))
        mergeAPair(view);
}

bool BattlePlayer::takeCard(const View& view)
{
    if (!findImage(view, BUFF_CARD))
        return false;
    const View cards = _game.findAll(byButton(BUFF_CARD));
    // Of three cards this takes index 1, the middle one; of two, the second.
    _game.tap(cards.at(cards.size() / 2).rect.center());
    if (const auto withoutAd = _game.find(byButton("swapSpeedGet.png")))
        _game.tap(withoutAd->rect.center());
    _game.settle();
    return true;
}

// A mage takes touches only while his ultimate is ready.
bool BattlePlayer::castAnUltimate(const View& view)
{
    const NodeQuery takesTouches{"a control", [](const NodeInfo& info) { return info.touchPriority.has_value(); }};
    const auto ready = std::ranges::find_if(view, takesTouches.inside(byClass("DiceMaster")).matches);
    if (ready != view.end())
        _game.tap(ready->rect.center());
    return ready != view.end();
}

// Only the gold battle has the button.
bool BattlePlayer::callNextWave(const View& view)
{
    const NodeInfo* button = findImage(view, "nextWaveBtn.png");
    if (!button || std::ranges::count(view, "DiceMonster", &NodeInfo::className) > CROWD)
        return false;
    _game.tap(button->rect.center());
    return true;
}

// Looks for a match only among the dice before the mover, so each pair is compared once, and
// reaching the mover itself means that none was found. Dice with MAX_PIPS are passed over.
bool BattlePlayer::mergeAPair(const View& view)
{
    const std::vector<Die> dice = diceIn(view);
    for (auto mover = dice.begin(); mover != dice.end(); ++mover) {
        const auto target = std::find_if(dice.begin(), mover, [&](const Die& die) {
            return die.element == mover->element && die.pips == mover->pips && die.pips < MAX_PIPS;
        });
        if (target == mover)
            continue;
        // The drag ends at the mover if it is already in its mage's column, and at the other die
        // otherwise.
        if (mover->isUnderItsMage())
            _game.drag(target->place, mover->place);
        else
            _game.drag(mover->place, target->place);
        return true;
    }
    return false;
}

BattlePlayer::Outcome BattlePlayer::confirmResult(int seconds)
{
    const NodeInfo confirm = _game.waitFor(byButton(CONFIRM_BUTTON));
    _game.settle();
    Outcome outcome{.won = _game.sees(byImage(VICTORY)), .seconds = seconds};
    outcome.gold = std::stoi(textsOn(_game.waitFor(byImage("goldAndDiamondBg.png")).node).back());
    // sscanf writes the wave only when a text fits, so "第12波" gives 12, and without such a text it
    // stays 0. All this is read before the press below, which leaves the result.
    for (const std::string& text : textsOn(findBattle()))
        std::sscanf(text.c_str(), "第%d波", &outcome.wave);
    Screen(_game).press(confirm);
    return outcome;
}

} // namespace pipwall
