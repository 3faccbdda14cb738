/*
 * Plays the stages in order, one for each call of playNextStage(). Stage 0 comes with the
 * tutorial; for later ones clear() goes round the shops, fights, and after a defeat sweeps the
 * stage before and tries again. The shopper, the traveller and the screen all act on the same
 * game.
 */
#include "tools/bot/Campaign.h"

#include "Game/shell/TutStep.h"
#include "engine/core/Log.h"
#include "tools/bot/TutorialPlayer.h"

#include <algorithm>
#include <stdexcept>

namespace pipwall {
namespace {

constexpr std::size_t MOST_ATTEMPTS = 12;
/// The day's two gold battles follow these stages: one early and one late.
constexpr int GOLD_BATTLE_STAGES[] = {2, 24};

} // namespace

Campaign::Campaign(GameDriver& game, const std::vector<int>& neglectedElements)
    : _screen(game), _shopper(game, neglectedElements), _traveller(game)
{
}

StageRecord Campaign::playNextStage()
{
    StageRecord record = _next.index == 0 ? playTutorial() : clear(_next);
    if (std::ranges::count(GOLD_BATTLE_STAGES, _next.index) > 0)
        record.goldBattle = _traveller.fightForGold();
    // Comes before the step to the next stage, so a complaint leaves _next where it was.
    checkForComplaints();
    ++_next.index;
    return record;
}

// The first stage is fought in the tutorial's pause.
StageRecord Campaign::playTutorial()
{
    GameDriver& game = _screen.game();
    TutorialPlayer pupil(game);
    pupil.playTo(TutStep::BeginSecondBattle);
    StageRecord record{.stage = _next, .power = _screen.power()};
    pupil.playTo(TutStep::AwaitTalents);
    // The outcome goes into the record first and is then checked through the reference that
    // emplace_back returns.
    if (!record.battles.emplace_back(BattlePlayer(game).fight()).won)
        throw std::runtime_error("the first map was lost");
    pupil.playToTheEnd();
    _screen.closePopups();
    return record;
}

StageRecord Campaign::clear(Stage stage)
{
    StageRecord record{.stage = stage};
    for (;;) {
        _shopper.goRound();
        record.power = _screen.power();
        if (record.battles.emplace_back(_traveller.fight(stage)).won)
            return record;
        // Gives up right after the twelfth defeat, so there are at most eleven sweeps. Stage 5
        // sweeps stage 4; stage 0 has none before it and does not come here.
        if (record.battles.size() == MOST_ATTEMPTS)
            throw std::runtime_error(stage.name() + " cannot be won");
        _traveller.sweep({stage.index - 1});
        ++record.sweeps;
    }
}

void Campaign::checkForComplaints() const
{
    if (const auto missing = missingAssets(); !missing.empty())
        throw std::runtime_error("missing: " + missing.front());
    if (const auto boxes = shownMessageBoxes(); !boxes.empty())
        throw std::runtime_error("a message box says: " + boxes.front().text);
}

} // namespace pipwall
