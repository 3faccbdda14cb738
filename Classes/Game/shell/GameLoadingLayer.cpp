/*
 * Loads data in stages, and each stage sets up the next through the scheduler: tables first, then
 * the common skeletons, then those of the main layer, then the change of game state. Both skeleton
 * lists go through the same _names and _loadedCount, so one list must be used up before beginList
 * starts another. init has to run before beginLoad, which places its label relative to the bar.
 */
#include "Game/shell/GameLoadingLayer.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/LoadingBar.h"
#include "engine/skeleton/SkeletonCache.h"
#include "framework/audio/ZrSound.h"
#include "framework/widgets/ZrProgressBar.h"

namespace pipwall {
namespace {

/// Long enough for a new tip to be drawn before a slow frame.
constexpr float PAUSE_SECONDS = 0.1f;
constexpr float LIST_SHARE = 0.5f;

} // namespace

bool GameLoadingLayer::init()
{
    if (!UILayer::init())
        return false;
    anchored(ANCHOR_TOP_LEFT, addPicture(this, "loadingBg.jpg", {0, GameLayer::winSize.height}));
    _progressBar = addLoadingBar(this);
    ZrSound::shared()->popMusic();
    return true;
}

void GameLoadingLayer::beginLoad()
{
    _tipLabel = addText(this, tipText(Tip::Loading), 40.5f, COLOR_WHITE, _progressBar->getPosition() + Vec2{0, 100});
    scheduleOnce(&GameLoadingLayer::loadConfigs, PAUSE_SECONDS);
}

void GameLoadingLayer::setProcess(float fraction)
{
    _progressBar->setProgress(fraction * 100);
}

void GameLoadingLayer::setProcessVisible(bool visible)
{
    _progressBar->setVisible(visible);
}

void GameLoadingLayer::loadConfigs()
{
    GameStatic::shared()->loadConfigs();
    beginList(GameStatic::shared()->getCommonSpinesToCache());
    schedule(&GameLoadingLayer::loadCommonSpine);
}

void GameLoadingLayer::loadCommonSpine()
{
    // The call that finds the list used up loads nothing; it swaps the scheduled method for that
    // of the second list.
    if (loadNextOfList(0))
        return;
    unschedule(&GameLoadingLayer::loadCommonSpine);
    beginList(GameStatic::shared()->getMainLayerSpinesToCache());
    schedule(&GameLoadingLayer::loadMainLayerSpine);
}

void GameLoadingLayer::loadMainLayerSpine()
{
    if (loadNextOfList(LIST_SHARE))
        return;
    unschedule(&GameLoadingLayer::loadMainLayerSpine);
    _tipLabel->setString(tipText(Tip::LoadingDone));
    // An empty second list never moves the bar, so it is filled here in any case.
    setProcess(1);
    scheduleOnce(&GameLoadingLayer::beginGame, PAUSE_SECONDS);
}

void GameLoadingLayer::beginGame()
{
    GameLayer::instance()->setGameState(GAME_STATE_MAIN);
}

void GameLoadingLayer::beginList(const std::vector<std::string>& names)
{
    _names = names;
    _loadedCount = 0;
}

bool GameLoadingLayer::loadNextOfList(float startFraction)
{
    // An empty list ends here too, before the division by its size below.
    if (_loadedCount == _names.size())
        return false;
    SkeletonCache::shared().load(_names[_loadedCount++]);
    // The count already includes the name just loaded. For the first of 4 names in the second list
    // this gives 0.5 + 0.5 * 1 / 4 = 0.625. The float factor comes first, so the division is not
    // an integer one.
    setProcess(startFraction + LIST_SHARE * _loadedCount / _names.size());
    return true;
}

} // namespace pipwall
