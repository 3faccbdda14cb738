/*
 * Loads the files for the next screen one per frame, so that the bar can move in between, and then
 * puts that screen in its own place. open builds the content, which fills loadList and schedules
 * loadSpine. On the way into a battle loadSpine hands over to loadEffect, which uses the same list
 * and index for the sounds; on the way back it goes straight to finish. finish shows the full bar
 * for a moment before enterScene swaps the screens.
 */
#include "Game/ScreenGameLayer/UI/battle/BattleLoading.h"

#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"
#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/SpeicalBattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/TutBattleLayer.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/LoadingBar.h"
#include "Game/shell/ScreenUI.h"
#include "Game/shell/TutorialManager.h"
#include "engine/skeleton/SkeletonCache.h"
#include "framework/audio/ZrSound.h"
#include "framework/widgets/ZrProgressBar.h"

namespace pipwall {
namespace {

/// Skeletons fill this much of the bar, and sounds the rest.
constexpr float SKELETON_SHARE = 0.7f;
// In seconds, so that the full bar can be seen before the swap.
constexpr float SECONDS_AT_FULL = 0.5f;

// The tutorial step is tested first, so it takes precedence over a gold battle.
Layer* makeBattle()
{
    if (TutorialManager::shared()->tutStep == TutStep::BattleOpens)
        return TutBattleLayer::create();
    if (GameStatic::shared()->getSpecialBattleMode() == SPECIAL_BATTLE_MODE_GOLD)
        return createObject<SpeicalBattleLayer>();
    return createObject<BattleLayer>();
}

Layer* makeHomeScreen()
{
    GameModel* model = GameModel::shared();
    TutorialManager* tutorial = TutorialManager::shared();
    if (tutorial->tutStep == TutStep::AwaitTalents && model->isMofaUnlocked())
        tutorial->tutOver = false;
    model->checkNormalBoxResumeLocaly();

    // The mode has to be read before it is reset in the next line, because the home screen is told
    // which kind of battle it follows.
    const bool afterGoldBattle = GameStatic::shared()->getSpecialBattleMode() == SPECIAL_BATTLE_MODE_GOLD;
    GameStatic::shared()->setSpecialBattleMode(SPECIAL_BATTLE_MODE_NONE);
    return GameMainLayer::create(afterGoldBattle ? GameMainLayer::ENTER_AFTER_SPECIAL_BATTLE
                                                 : GameMainLayer::ENTER_AFTER_BATTLE);
}

} // namespace

void BattleLoading::open(LoadMode mode)
{
    auto* screen = createObject<BattleLoading>();
    screen->makeContent(mode);
    ScreenUI::instance()->addScreenUiChild(screen);
}

bool BattleLoading::init()
{
    ZrSound::shared()->popMusic();
    return ZrLayer::init();
}

void BattleLoading::makeContent(LoadMode mode)
{
    loadMode = mode;
    addSkeletonFromFiles(this, "battleloading", "play", Play::Loop, {});
    progressBar = addLoadingBar(this);

    GameStatic* tables = GameStatic::shared();
    if (mode == INTO_BATTLE) {
        // Waits for the next frame instead of clearing the popups while this screen is still being
        // built.
        scheduleOnce(&BattleLoading::closeLeftoverPopups, 0);
        // Brings the equipment effects up to date before the battle that reads them is created.
        GameModel::shared()->updateEquipEffect();
        beginList(tables->getBattleSpinesToCache(tables->getCurrentMapId()));
    } else {
        // Their pages decode while this screen shows, and not in the home screen's first frame.
        for (const char* sheet : GameMainLayer::SHEETS)
            use(sheet);
        beginList(tables->getMainLayerSpinesToCache());
    }
    schedule(&BattleLoading::loadSpine);
}

// A late reply can begin a battle under an open popup, which draws from sheets that have gone with the home screen.
void BattleLoading::closeLeftoverPopups()
{
    ScreenUI::instance()->removeAllGameLayerChildren();
}

// Starts a new phase. The index and count go with the list, so all three must change together.
void BattleLoading::beginList(const std::vector<std::string>& files)
{
    loadList = files;
    loadIndex = 0;
    loadCount = static_cast<int>(files.size());
}

void BattleLoading::setProcess(float fraction)
{
    progressBar->setProgress(fraction * 100);
}

void BattleLoading::loadSpine()
{
    // The end is noticed one call after the last file, so an empty list simply passes on to the
    // next phase, and shareOf is never asked about a count of zero.
    if (loadIndex < loadCount) {
        SkeletonCache::shared().load(loadList[loadIndex++]);
        // The index has already moved on, so the bar counts the file just loaded: 5 of 10
        // skeletons give 0.35.
        setProcess(shareOf(loadIndex, loadCount) * SKELETON_SHARE);
        return;
    }
    unschedule(&BattleLoading::loadSpine);
    if (loadMode != INTO_BATTLE) {
        finish();
        return;
    }
    // The list is replaced before loadEffect is scheduled, so that it never sees the finished list
    // of skeletons.
    beginList(GameStatic::shared()->getBattleEffectToLoad());
    schedule(&BattleLoading::loadEffect);
}

void BattleLoading::loadEffect()
{
    if (loadIndex < loadCount) {
        ZrSound::shared()->loadEffects(loadList[loadIndex++]);
        // The sounds take the bar from 0.7 to 1: 2 of 4 give 0.85.
        setProcess(blend(SKELETON_SHARE, 1.0f, shareOf(loadIndex, loadCount)));
        return;
    }
    unschedule(&BattleLoading::loadEffect);
    finish();
}

void BattleLoading::finish()
{
    // On the way home no sounds are loaded, so the bar jumps here from 0.7 to full.
    setProcess(1);
    scheduleOnce(&BattleLoading::enterScene, SECONDS_AT_FULL);
}

// The loading screen leaves the stack before the next one is pushed, so the two never lie on it
// together.
void BattleLoading::enterScene()
{
    ScreenUI::instance()->removeScreenUIChild(this);
    ScreenUI::instance()->addScreenUiChild(loadMode == INTO_BATTLE ? makeBattle() : makeHomeScreen());
}

} // namespace pipwall
