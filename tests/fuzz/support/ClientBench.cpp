/*
 * Feeds a stream of server replies to the client's shared objects and then asks the model for
 * derived values, so that broken data is met in use as well as in parsing. The tables must have
 * been loaded by startClient first. A stream ends with a disconnect, an emptied root layer and a
 * drained pool, so that leftovers don't pile up from run to run.
 */
#include "support/ClientBench.h"

#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/GameServer.h"
#include "Game/shell/GameLayer.h"
#include "support/Frames.h"

namespace pipwall::fuzz {
namespace {

void useModel(GameModel& model)
{
    // The results are dropped, since the calls count for the lookups they make with whatever the
    // replies have left in the model.
    model.updatePsInfoLocaly();
    model.updatePsSupplyLocaly();
    model.checkNormalBoxResumeLocaly();
    model.updateBoxSupplyLocaly();
    model.updateEquipEffect();
    model.checkSevenDayHaveRedPoint();
    model.checkBasicAchieveHaveRedPoint();
    model.checkFunctionalAchieveHaveRedPoint();
    model.isMapCanSwap(model.getMapProgress());
    model.getBestWaveWithMapId(GameStatic::shared()->getFirstMapId());
    model.getItemCntByIndex(BOX_KEY_ITEM);
    model.isCdKeyUsed("PIPWALL");
    for (int element : ELEMENTS)
        model.getDiceShap(element);
}

} // namespace

void startClient()
{
    GameLayer::instance()->removeAllChildren();
    GameStatic::shared()->designLoadOver();
    GameStatic::shared()->loadConfigs();
}

void receiveReplies(std::string_view replies)
{
    for (const std::string_view bytes : chunksOf(replies)) {
        ZrInputStream chunk = ZrInputStream::createWithData(bytes.data(), bytes.size());
        GameServer::shared()->onReceiveData(chunk);
    }
    useModel(*GameModel::shared());

    GameServer::shared()->onDisconnected();
    GameLayer::instance()->removeAllChildren();
    AutoreleasePool::drain();
}

} // namespace pipwall::fuzz
