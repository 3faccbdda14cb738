/*
 * Takes the player from the home screen into a battle, or sweeps a map without fighting it.
 * `beginBattle` checks the stamina and asks the server, and the reply's message leads to
 * `doBeginBattle`, which sets the map, takes this screen down and opens the loading screen. A
 * sweep rolls its rewards first and sends them along; `battleSwapOK` shows the result when the
 * reply comes.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleLoading.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRewards.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/ScreenUI.h"
#include "Game/shell/TutorialManager.h"
#include "Game/shell/ZrPlatform.h"
#include "engine/core/Random.h"
#include "framework/audio/ZrSound.h"

namespace pipwall {
namespace {

/// The gold battle is never staged on the first map: the last one stands in for it.
constexpr int MAP_WITHOUT_GOLD_BATTLE = 900001;
constexpr int STAND_IN_MAP = 900010;

int drawGoldBattleMap()
{
    // The empty case is caught before a random index is drawn. As 900001 is turned into 900010,
    // the latter comes up twice as often as another map if both are in the table.
    const std::vector<int> ids = GameStatic::shared()->mapCfg.ids();
    const int mapId = ids.empty() ? STAND_IN_MAP : ids[Random::below(static_cast<int>(ids.size()))];
    return mapId == MAP_WITHOUT_GOLD_BATTLE ? STAND_IN_MAP : mapId;
}

bool isTutorialBattleNext()
{
    return TutorialManager::shared()->tutStep == TutStep::BeginFirstBattle;
}

/// What a won battle would report, except that a group of bosses counts as one kill.
JsonTree rollSweep(JsonView waves)
{
    JsonTree rewards;
    JsonTree counters;
    for (JsonView wave : waves) {
        for (JsonView group : wave) {
            if (GameStatic::shared()->monsterCfg[group["id"].asInt()]["isBoss"].asBool())
                addToCounter(counters, COUNTER_BOSS_KILLS, 1);
            // Drops are rolled for each monster, bosses included: a boss group with a `cnt` of 3
            // adds one kill but makes three rolls.
            for (int monster = 0; monster < group["cnt"].asInt(); ++monster)
                rollDrop(group["dropInfo"], rewards);
        }
    }
    addToCounter(counters, COUNTER_WINS, 1);
    return withCounters(makeRewardArray(rewards), counters);
}

} // namespace

void GameMainLayer::beginBattle()
{
    // The tutorial's first battle needs no stamina and no request, so it goes directly to what is
    // otherwise the reply's handler.
    if (isTutorialBattleNext())
        doBeginBattle();
    else if (checkPsEnough())
        ServerProtocol::battle_begin();
}

void GameMainLayer::doBeginBattle()
{
    GameStatic* game = GameStatic::shared();
    if (game->getSpecialBattleMode() == SPECIAL_BATTLE_MODE_GOLD) {
        game->setCurrentMapId(drawGoldBattleMap());
        ZrPlatform::shared()->recordEvent("event_doGoldBattle");
    } else {
        game->setCurrentMapId(world.selectedMapId);
        // The tutorial battle is left out of the normal battle event.
        if (!isTutorialBattleNext())
            ZrPlatform::shared()->recordEventWIthLable("event_doNormalBattle", game->getCurrentMapModeLable() +
                                                                                   std::to_string(world.selectedMapId));
    }

    const RefPtr<GameMainLayer> keepAlive = this; // the stack is its only owner
    ScreenUI::instance()->removeScreenUIChild(this);
    game->removeMainLayerSpinesCache();
    ZrSound::shared()->clearBattleSound();
    // Has to stay below the checks above: `isTutorialBattleNext` reads the current step, which
    // this call completes.
    TutorialManager::shared()->currentStepDone();
    BattleLoading::open(BattleLoading::INTO_BATTLE);
}

void GameMainLayer::swapBtnDown(Node* sender)
{
    // The button's tag holds the id of the map to sweep.
    const int mapId = sender->getTag();
    if (!GameModel::shared()->isMapCanSwap(mapId))
        showToast(Tip::CannotSweep);
    else if (checkPsEnough())
        ServerProtocol::battle_swap(rollSweep(GameStatic::shared()->getMapWaveCfg(mapId)));
}

void GameMainLayer::battleSwapOK()
{
    showPs();
    showLastRewards();
}

} // namespace pipwall
