/*
 * Keeps the last reported network state under a lock and announces changes to the rest of the
 * game.
 */
#include "Game/net/GameNetController.h"

#include "engine/core/Immortal.h"
#include "framework/core/ZrAsync.h"
#include "framework/core/ZrMessageManager.h"

namespace pipwall {

GameNetController* GameNetController::shared()
{
    return &immortal<GameNetController>();
}

std::string GameNetController::getNetState() const
{
    const std::lock_guard lock(_lock);
    return netState;
}

void GameNetController::setNetState(const std::string& state)
{
    const std::lock_guard lock(_lock);
    // A repeated report posts nothing.
    if (state == netState)
        return;
    netState = state;
    // The report may come from any thread, so the message goes through the main loop.
    ZrAsync::shared()->RunInMainLoopOnce([] { ZrMessageManager::shared()->postMessage(MSG_NET_STATE_CHANGED); });
}

} // namespace pipwall
