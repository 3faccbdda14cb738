#pragma once

#include "tools/bot/BattlePlayer.h"

namespace pipwall {

/// A new player who does what the screen asks: confirms tips, presses what the hand points at, gives a name and
/// fights. The step's number only tells him when to stop. Throws std::runtime_error when he cannot get on.
///
///     play();
///     TutorialPlayer(game()).playToTheEnd();
class TutorialPlayer {
public:
    static constexpr char NAME[] = "小骰子";

    explicit TutorialPlayer(GameDriver& game) : _game(game), _fighter(game) {}

    /// Until that step or a later one is reached. TutStep::AwaitTalents is reached as the first map starts to load.
    void playTo(int step);
    /// Which includes winning the first map. He is left on the talent page, with its rules open.
    void playToTheEnd();
    /// Does the one thing that the screen asks for now, if any.
    void move();

    /// When set, every tap is repeated after that many frames.
    std::optional<int> secondTapAfter;
    /// Called before each look at the screen, several times a second.
    std::function<void()> beforeMove;

private:
    bool followOverlay();
    bool giveName();
    bool followGesture();
    void fight();
    void tap(Vec2 point);

    GameDriver& _game;
    BattlePlayer _fighter;
};

} // namespace pipwall
