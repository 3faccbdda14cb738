#pragma once

#include "tools/drive/GameDriver.h"

namespace pipwall {

class BattleLayer;

/// Fights by touches on what the screen shows, as a beginner would: takes the middle buff, merges the first pair that
/// he sees and casts whatever is ready.
class BattlePlayer {
public:
    static constexpr char BUFF_CARD[] = "sanxuanyibuff_kapianditu.png";

    struct Outcome {
        bool won = false;
        int wave = 0;
        int seconds = 0; ///< from the first buff to the result
        int gold = 0;
    };

    explicit BattlePlayer(GameDriver& game) : _game(game) {}

    /// Plays the battle that is loading at about a move a second, declines a revive and confirms the result.
    /// Throws std::runtime_error if it does not end.
    Outcome fight();
    /// One look at the screen and at most one move. No time passes beyond that of its touches.
    void takeTurn();
    void takeAnyCard();

    /// The battle on the screen, or null: for tests that look behind it.
    BattleLayer* findBattle() const;

private:
    using View = std::vector<NodeInfo>;

    void move(const View& view);
    bool takeCard(const View& view);
    bool castAnUltimate(const View& view);
    bool callNextWave(const View& view);
    bool mergeAPair(const View& view);
    Outcome confirmResult(int seconds);

    GameDriver& _game;
};

} // namespace pipwall
