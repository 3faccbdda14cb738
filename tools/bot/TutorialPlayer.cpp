/*
 * Plays the tutorial by looking at the screen every few frames and doing one thing that it asks
 * for. playTo() steps the game, settles its requests and calls move(), which tries overlay, name,
 * gesture and battle in that order. Progress is judged by the tutorial's step number alone.
 */
#include "tools/bot/TutorialPlayer.h"

#include "Game/shell/TutorialManager.h"

#include <algorithm>

namespace pipwall {
namespace {

constexpr int FRAMES_BETWEEN_MOVES = 15;
/// Ten minutes, since one step lasts a whole battle.
constexpr int MOST_MOVES_IN_A_STEP = 600 * GameDriver::FRAMES_PER_SECOND / FRAMES_BETWEEN_MOVES;

int currentStep()
{
    return TutorialManager::shared()->tutStep;
}

Vec2 fingertipOf(const NodeInfo& hand)
{
    // 24 points in from the picture's upper left corner, as y grows upwards.
    return {hand.rect.minX() + 24, hand.rect.maxY() - 24};
}

} // namespace

void TutorialPlayer::playTo(int step)
{
    for (int moves = 0; currentStep() < step; ++moves) {
        const int before = currentStep();
        if (moves > MOST_MOVES_IN_A_STEP)
            throw std::runtime_error("the tutorial is stuck at step " + std::to_string(before));
        _game.step(FRAMES_BETWEEN_MOVES);
        _game.settle();
        if (beforeMove)
            beforeMove();
        // The step may have changed while the game ran or in beforeMove, so the bot then looks
        // again before it acts.
        if (currentStep() == before)
            move();
        // The limit counts looks within one step, not in all. At 60 frames a second it would be
        // 600 * 60 / 15 = 2400.
        if (currentStep() != before)
            moves = 0;
    }
    _game.settle();
}

void TutorialPlayer::playToTheEnd()
{
    playTo(TutStep::Finished);
}

void TutorialPlayer::move()
{
    if (!followOverlay() && !giveName() && !followGesture())
        fight();
}

bool TutorialPlayer::followOverlay()
{
    const NodeQuery overlay = byClass("TutorialLayer");
    if (const auto button = _game.find(byClass("ZrButton").inside(overlay)))
        tap(button->rect.center());
    else if (const auto hand = _game.find(byImage(POINTING_HAND).inside(overlay)))
        tap(fingertipOf(*hand));
    else
        return false;
    return true;
}

bool TutorialPlayer::giveName()
{
    const auto box = _game.find(byClass("EditBox"));
    if (!box)
        return false;
    // Closed with the driver's tap, not with tap(), so this touch is not repeated.
    if (const auto alert = _game.find(byImage("alertSure.png"))) // a second tap has sent the empty name
        _game.tap(alert->rect.center());
    // Gives the box the focus, without which type() throws.
    tap(box->rect.center());
    _game.type(NAME);
    tap(_game.waitFor(byImage("qiming_quedinganniu.png")).rect.center());
    return true;
}

bool TutorialPlayer::followGesture()
{
    if (!_game.sees(byImage("zhandou_tut12.png")))
        return false;
    const std::vector<NodeInfo> dice = _game.findAll(byClass("Sprite").inside(byClass("DiceItem")));
    const auto [lower, upper] = std::ranges::minmax(dice, {}, [](const NodeInfo& die) { return die.rect.minY(); });
    _game.drag(upper.rect.center(), lower.rect.center());
    return true;
}

// A revive that is offered runs out by itself.
void TutorialPlayer::fight()
{
    if (const auto confirm = _game.find(byImage("sureBtn.png").inside(byClass("BattleResultLayer"))))
        tap(confirm->rect.center());
    else
        _fighter.takeTurn();
}

void TutorialPlayer::tap(Vec2 point)
{
    _game.tap(point);
    if (!secondTapAfter)
        return;
    // The second tap lands on the same point, whatever is there by then.
    _game.step(*secondTapAfter);
    _game.tap(point);
}

} // namespace pipwall
