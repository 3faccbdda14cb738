#pragma once

#include "tools/drive/GameDriver.h"

namespace pipwall {

class BattleLayer;

/// Fights by touches as a beginner would: takes any buff, merges any pair and casts whatever is ready.
class BattlePlayer {
public:
    static constexpr char BUFF_CARD[] = "sanxuanyibuff_kapianditu.png";

    explicit BattlePlayer(GameDriver& game) : _game(game) {}

    /// The battle on the screen, or null.
    BattleLayer* findBattle() const;

    /// One of each of the moves below. No time passes beyond that of its touches.
    void takeTurn(const BattleLayer& battle);
    void takeAnyCard();
    void mergeAPair(const BattleLayer& battle);
    void castAnUltimate(const BattleLayer& battle);

private:
    GameDriver& _game;
};

} // namespace pipwall
