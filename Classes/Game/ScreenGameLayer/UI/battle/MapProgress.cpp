/*
 * Works out the player's progress after a battle. The stored progress is read first and comes back
 * as it is unless the battle was fought on the very map and mode it names. A loss there can raise
 * the best wave. A win moves on to the next map or mode, and that step also acts on the server,
 * the game tables and the analytics.
 */
#include "Game/ScreenGameLayer/UI/battle/MapProgress.h"

#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/TutorialManager.h"
#include "Game/shell/ZrPlatform.h"
#include "framework/core/ZrString.h"

#include <algorithm>

namespace pipwall {
namespace {

// The hardest mode with progress above zero wins, so the checks must run from nightmare down to
// normal.
MapProgress frontier()
{
    const GameModel* model = GameModel::shared();
    const int bestWave = model->getUserBestWave();
    if (model->getNightMareMapProgress() > 0)
        return {MAP_MODE_NIGHTMARE, model->getNightMareMapProgress(), bestWave};
    if (model->getHardMapProgress() > 0)
        return {MAP_MODE_HARD, model->getHardMapProgress(), bestWave};
    return {MAP_MODE_NORMAL, model->getNormalMapProgress(), bestWave};
}

MapProgress openMode(int mode)
{
    GameStatic* tables = GameStatic::shared();
    tables->setCurrentMapMode(mode);
    if (mode == MAP_MODE_HARD)
        tables->setIsHardModeFirstOpen(true);
    else
        tables->setIsNightMareModeFirstOpen(true);
    return {mode, tables->getFirstMapId(), 1};
}

MapProgress afterClearing(const MapProgress& cleared, int wave)
{
    if (cleared.mode == MAP_MODE_NORMAL)
        ServerProtocol::check_achieveUnlock(ServerProtocol::UNLOCK_BY_MAP_PROGRESS, cleared.mapId + 1);

    const bool wasLastMap = cleared.mapId >= gameConfig("lastMapId").asInt();
    const bool wasLastOfAll = wasLastMap && cleared.mode == MAP_MODE_NIGHTMARE;
    // With a last map of 10, clearing map 4 leads to map 5 at wave 1. Clearing 10 opens the next
    // mode, except in nightmare, which has none after it and stays on 10 with the wave just
    // reached.
    MapProgress next{cleared.mode, cleared.mapId + 1, 1};
    if (wasLastOfAll)
        next = {cleared.mode, cleared.mapId, wave};
    else if (wasLastMap)
        next = openMode(cleared.mode + 1);

    // Read after openMode has switched the tables, so that the label goes with the mode of the
    // next map.
    const std::string label = wasLastOfAll ? "已通关" : GameStatic::shared()->getCurrentMapModeLable();
    ZrPlatform::shared()->recordEventWIthLable("event_unlockMapProgress", label + ZrStringFromInteger(next.mapId));
    return next;
}

} // namespace

MapProgress advanceMapProgress(bool won, int wave)
{
    GameStatic* tables = GameStatic::shared();
    MapProgress progress = frontier();
    if (tables->getCurrentMapMode() != progress.mode || tables->getCurrentMapId() != progress.mapId)
        return progress;
    if (!won) {
        progress.bestWave = std::max(progress.bestWave, wave);
        return progress;
    }
    // The tutorial's battle is too short to count as clearing the first map.
    if (progress.mode == MAP_MODE_NORMAL && TutorialManager::shared()->tutStep == TutStep::FinishBattle)
        return progress;
    return afterClearing(progress, wave);
}

} // namespace pipwall
