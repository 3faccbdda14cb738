/*
 * Shows that a player can get on from wherever he is, by making sensible moves until the tutorial
 * advances or the home screen answers. `moveOn` makes a single move, by the tutorial's player or
 * by the best exit in sight. `playOn` repeats it and counts the moves since the last progress;
 * when there are too many, it throws with the name of the screen in front.
 */
#include "WayOn.h"

#include "Front.h"
#include "Game/shell/GameLayer.h"
#include "Game/shell/TutorialManager.h"
#include "host/desktop/GameSession.h"
#include "tools/bot/Screen.h"
#include "tools/bot/TutorialPlayer.h"

#include <algorithm>
#include <climits>

namespace pipwall {
namespace {

constexpr int FRAMES_BETWEEN_MOVES = 15;
// At 60 frames per second this would be 3600 / 15 = 240 moves.
constexpr int MOVES_PER_MINUTE = 60 * GameDriver::FRAMES_PER_SECOND / FRAMES_BETWEEN_MOVES;

/// The buttons that lead out, the most welcome first.
constexpr const char* EXITS[] = {"alertCancle.png",
                                 "alertSure.png",
                                 CLOSE_BUTTON,
                                 CONFIRM_BUTTON,
                                 "okBtn.png",
                                 "fashishengji_quedinganniu.png",
                                 "swapSpeedGet.png",
                                 "qiridenglu_lingqu.png",
                                 "dazhuanpan_shoujianniu.png",
                                 BattlePlayer::BUFF_CARD,
                                 "backBtn.png",
                                 "zhanting_tuichuanniu.png"};

[[noreturn]] void giveUp(GameDriver& game, const std::string& why)
{
    // The picture is taken before the throw, while the dead end is still on the screen.
    if (const char* folder = std::getenv("PIPWALL_SHOTS"))
        game.saveScreenshot(std::string(folder) + "/dead-end.png");
    throw std::runtime_error(why + " " + frontOf(game).className + ", at tutorial step " +
                             std::to_string(TutorialManager::shared()->tutStep));
}

bool isInTutorial()
{
    // Without a root layer, or outside the main state, this is false, and the way on is then
    // sought among the exits.
    const GameLayer* root = GameLayer::existingInstance();
    return root && root->gameState == GAME_STATE_MAIN && !TutorialManager::shared()->tutOver;
}

void takeAnExit(GameDriver& game, const Front& front)
{
    // The order of EXITS decides, not that of the controls. If none is there nothing is tapped,
    // and the count in `playOn` runs on.
    for (const char* exit : EXITS) {
        if (const auto button = std::ranges::find(front.controls, exit, &NodeInfo::image);
            button != front.controls.end())
            return game.tap(button->rect.center());
    }
}

// A layer that is out of sight could still swallow every touch.
void expectHomeToAnswer(GameDriver& game)
{
    game.step(GameDriver::FRAMES_PER_SECOND); // pages that were flung come to rest
    game.tap(byImage("zhujiemian_shijieanniu.png"));
    game.step(GameDriver::FRAMES_PER_SECOND);
    if (const auto announcement = game.find(byImage("gonggao")))
        game.tap(announcement->rect.center());
    if (frontOf(game).className != "AnnoncementLayer")
        giveUp(game, "the announcement does not open from");
    game.tap(byImage(CLOSE_BUTTON));
}

void playOn(GameDriver& game, int tutorialSteps)
{
    // A reference, so that it follows the manager as the game runs.
    const int& step = TutorialManager::shared()->tutStep;
    int stepBefore = step;
    for (int moves = 0;; ++moves) {
        game.step(FRAMES_BETWEEN_MOVES);
        // Compares the step before with the present one and remembers the latter. From 3 to 4 is
        // progress and restarts the count, a jump from 3 to 5 counts once, and a step back is only
        // remembered.
        if (std::exchange(stepBefore, step) < step) {
            moves = 0;
            if (--tutorialSteps == 0)
                return;
        }
        // The tutorial's battle cannot be quit.
        if (moves > (isInTutorial() && step <= TutStep::FinishBattle ? 10 : 1) * MOVES_PER_MINUTE)
            giveUp(game, "no way on from");

        // Home counts only when no reply is pending, as one could still bring up another screen.
        if (!isInTutorial() && frontOf(game).className == "GameMainLayer" && !game.session().isWaitingForNetwork())
            return expectHomeToAnswer(game);
        moveOn(game);
    }
}

} // namespace

void moveOn(GameDriver& game)
{
    const Front front = frontOf(game);
    // Alerts and the wait for the network can come up in the middle of the tutorial, and are left
    // by their own buttons.
    if (isInTutorial() && front.className != "MyAlertView" && front.className != "WaitForNetwork")
        TutorialPlayer(game).move();
    else
        takeAnExit(game, front);
}

void findWayHome(GameDriver& game)
{
    // More steps than the tutorial can have, so that only the home screen ends the search.
    playOn(game, INT_MAX);
}

void findWayOn(GameDriver& game)
{
    // Two steps forward are proof enough, and leave the rest of the tutorial to the random player.
    playOn(game, 2);
}

} // namespace pipwall
