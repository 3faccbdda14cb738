/*
 * Plays the game by chance, one weighted action per call of `act`. Each call first captures the
 * front screen, which the action and its helpers then work from, and afterwards lets a few frames
 * pass. Controls are picked by weights that fall with the number of earlier touches, and those
 * counts last as long as the player does. Draws go through a single seeded engine, so adding or
 * reordering one changes everything that follows for the same seed.
 */
#include "RandomPlayer.h"

#include "Game/shell/TutorialManager.h"
#include "engine/scene/Director.h"
#include "engine/text/EditBox.h"
#include "tools/bot/TutorialPlayer.h"

#include <algorithm>

namespace pipwall {
namespace {

// In frames. Three of the eight are zero, so that actions often follow each other with no frame
// between.
constexpr int PAUSES[] = {0, 0, 0, 1, 2, 4, 8, 30};
constexpr int CLOCK_JUMPS[] = {1, 59, 300, 1800, 3600, 8 * 3600, 24 * 3600, 9 * 24 * 3600};
// Besides plain words there are a lone space, format directives, bytes that are not valid UTF-8,
// control characters and a text of 300 letters.
const std::string TEXTS[] = {"PIPWALL", "DICE666", "小法师",       "mage", "a",
                             " ",       "%s%n@1",  "\xff\xe5\xb0", "\n\t", std::string(300, 'W')};

/// Given an even chance, he would break off every battle in its first seconds.
double eagernessFor(const NodeInfo& control, int touches)
{
    // An untouched control weighs 1, one touched once 0.5, and from 20 touches on the weight stays
    // at 1/21, so that none is ever ruled out.
    return control.image == "zhanting_tuichuanniu.png" ? 0.001 : 1.0 / (1 + std::min(touches, 20));
}

} // namespace

void RandomPlayer::act()
{
    // The shares must add up to 100, to match the draw from 0 to 99. A draw of 50 less 48 leaves
    // 2, and less 6 falls below zero, so it means `tapTwoControls`.
    static constexpr std::pair<int, void (RandomPlayer::*)()> PERCENTAGES[] = {
        {48, &RandomPlayer::tapControl},  {6, &RandomPlayer::tapTwoControls}, {5, &RandomPlayer::tapCoveredControl},
        {7, &RandomPlayer::tapAnywhere},  {3, &RandomPlayer::holdControl},    {10, &RandomPlayer::drag},
        {3, &RandomPlayer::type},         {2, &RandomPlayer::jumpClock},      {1, &RandomPlayer::pressBack},
        {15, &RandomPlayer::playProperly}};

    // Must come first, since `pickControl` and `playProperly` rely on it.
    _front = frontOf(_game);
    ++_visits[_front.className];
    int draw = between(0, 99);
    for (const auto& [percentage, action] : PERCENTAGES) {
        if ((draw -= percentage) < 0) {
            (this->*action)();
            break;
        }
    }
    // Judged by the screen before the action. With nothing to touch, a quarter of a second more
    // lets the game move on.
    const bool hasNothingToTouch = _front.controls.empty();
    _game.step(pickFrom(PAUSES) + (hasNothingToTouch ? GameDriver::FRAMES_PER_SECOND / 4 : 0));
}

void RandomPlayer::tapControl()
{
    _game.tap(pickControl());
}

// The second tap comes before anything that the first has asked for can have arrived.
void RandomPlayer::tapTwoControls()
{
    const Vec2 first = pickControl();
    const Vec2 second = between(0, 1) ? first : pickControl();
    _game.finger().press(first);
    _game.finger().release(first);
    _game.tap(second);
}

void RandomPlayer::tapCoveredControl()
{
    // Searches for whatever takes touches instead of using the controls in front, so that one
    // beneath a popup can be hit. The list may be empty, and `pickFrom` cannot draw from an empty
    // range.
    const std::vector<NodeInfo> all =
        _game.findAll({"a control", [](const NodeInfo& info) { return info.touchPriority.has_value(); }});
    _game.tap(all.empty() ? pickPoint() : pickFrom(all).rect.center());
}

void RandomPlayer::tapAnywhere()
{
    _game.tap(pickPoint());
}

// The control may be gone by the time that he lets go.
void RandomPlayer::holdControl()
{
    const Vec2 point = pickControl();
    _game.drag(point, point, between(10, 90));
}

void RandomPlayer::drag()
{
    const Vec2 from = between(0, 1) ? pickControl() : pickPoint();
    const Vec2 to = pickPoint();
    _game.drag(from, to, between(1, 15));
}

void RandomPlayer::type()
{
    if (const auto box = _game.find(byClass("EditBox")))
        _game.tap(box->rect.center());
    // A box may also have kept the focus from an earlier action; without a focused box nothing is
    // typed.
    if (EditBox* box = EditBox::focused()) {
        for (int erased = between(0, 30); erased > 0; --erased)
            box->pressKey(EditBox::EditKey::Backspace);
        _game.type(pickFrom(TEXTS));
    }
}

void RandomPlayer::jumpClock()
{
    _game.advanceClock(pickFrom(CLOCK_JUMPS));
}

// It asks whether to quit. A driven game goes on whatever he answers.
void RandomPlayer::pressBack()
{
    _game.pressBack();
}

// Chance alone would hardly merge two dice, let alone win.
void RandomPlayer::playProperly()
{
    BattlePlayer fighter(_game);
    if (!TutorialManager::shared()->tutOver && _front.className == "TutorialLayer")
        return TutorialPlayer(_game).move();
    // Plays up to eight turns with a second after each. It stops when no battle is found or
    // another screen comes to the front, which is then left to the next action.
    for (int turn = between(0, 8); turn > 0 && fighter.findBattle(); --turn) {
        fighter.takeTurn();
        _game.step(GameDriver::FRAMES_PER_SECOND);
        if (frontOf(_game).className != _front.className)
            return;
    }
}

Vec2 RandomPlayer::pickControl()
{
    if (_front.controls.empty())
        return pickPoint();
    // Controls with the same picture on the same class of screen share a count, and a new one
    // starts at 0.
    const auto touchesOf = [this](const NodeInfo& control) -> int& {
        return _touches[_front.className + ' ' + control.image];
    };
    std::vector<double> weights;
    for (const NodeInfo& control : _front.controls)
        weights.push_back(eagernessFor(control, touchesOf(control)));
    // Of two controls touched 0 and 3 times, with weights 1 and 0.25, the first is picked four
    // times in five.
    const NodeInfo& control = _front.controls[std::discrete_distribution<>(weights.begin(), weights.end())(_random)];
    ++touchesOf(control);
    return control.rect.center();
}

Vec2 RandomPlayer::pickPoint()
{
    const Size screen = Director::shared().getWinSize();
    const int x = between(0, static_cast<int>(screen.width));
    return {x, between(0, static_cast<int>(screen.height))};
}

int RandomPlayer::between(int least, int most)
{
    // Both ends can be drawn, and the least must not exceed the most.
    return std::uniform_int_distribution(least, most)(_random);
}

} // namespace pipwall
