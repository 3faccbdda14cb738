#pragma once

#include "tools/bot/Shopper.h"
#include "tools/bot/Traveller.h"

namespace pipwall {

/// What it took to clear a stage.
struct StageRecord {
    Stage stage;
    std::vector<BattlePlayer::Outcome> battles{}; ///< the last is the win
    int sweeps = 0;
    int power = 0; ///< as the top bar showed it before the win
    /// The gold battle that followed, if one did.
    std::optional<BattlePlayer::Outcome> goldBattle{};
};

/// Plays the game from a new player's first tap, stage by stage. Before each battle it spends what it has; after each
/// defeat it sweeps the stage before. Throws std::runtime_error when it cannot get on, and when the game shows an
/// alert or a message box, or misses an asset.
class Campaign {
public:
    /// The game has just been launched, with an empty home folder.
    explicit Campaign(GameDriver& game, const std::vector<int>& neglectedElements = {});

    /// The first comes with the whole tutorial, and must be won at once.
    StageRecord playNextStage();

private:
    StageRecord playTutorial();
    StageRecord clear(Stage stage);
    void checkForComplaints() const;

    Screen _screen;
    Shopper _shopper;
    Traveller _traveller;
    Stage _next;
};

} // namespace pipwall
