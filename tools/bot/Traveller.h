#pragma once

#include "tools/bot/BattlePlayer.h"
#include "tools/bot/Screen.h"

namespace pipwall {

/// A map in one of the modes, by its place in the whole game.
struct Stage {
    static constexpr int MAPS_PER_MODE = 10;
    static constexpr int COUNT = 3 * MAPS_PER_MODE;

    int index = 0;

    int mode() const { return index / MAPS_PER_MODE; }    ///< from 0
    int map() const { return index % MAPS_PER_MODE + 1; } ///< from 1, as the screen counts
    /// Such as "hard 3".
    std::string name() const;
};

/// Finds his way on the world page and sets out from it. When stamina is short he waits for it, by moving the clock.
/// Each of his trips ends on the home screen with no popup open.
class Traveller {
public:
    explicit Traveller(GameDriver& game) : _screen(game) {}

    BattlePlayer::Outcome fight(Stage stage);
    void sweep(Stage stage);
    BattlePlayer::Outcome fightForGold();

private:
    void goTo(Stage stage);
    int shownMap() const;
    void awaitStamina();
    BattlePlayer::Outcome fightAndReturn();

    Screen _screen;
};

} // namespace pipwall
