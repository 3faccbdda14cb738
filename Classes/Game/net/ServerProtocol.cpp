/*
 * Turns the game's actions into requests, one method per command. Each method passes the command
 * name and its fields to request or notify, which build the body and hand it to GameServer; they
 * differ only in whether a wait overlay opens. Nothing is returned here: results arrive later
 * through ReturnCommandData. The order of the arguments is the order on the wire, so changing it
 * changes the protocol.
 */
#include "Game/net/ServerProtocol.h"

#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/GameServer.h"
#include "Game/shell/GameLayer.h"

namespace pipwall {
namespace {

// The overloads choose the wire form from the argument's type, so a field passed as another type
// is written differently.
void write(ZrOutputStream& body, int number)
{
    body.writeInt(number);
}

void write(ZrOutputStream& body, const std::string& text)
{
    body.writeUTF(text);
}

void write(ZrOutputStream& body, JsonView list)
{
    // GameStatic decides how the list is laid out in the body.
    GameStatic::decodeJsonToSteam(list, body);
}

// The user id leads the body, then the fields follow from left to right, as the comma fold
// guarantees. For user 41, dice_levelUp(2, 7) writes 41, 2, 7, which makes 12 bytes.
template <typename... Fields>
ZrOutputStream makeBody(const Fields&... fields)
{
    ZrOutputStream body;
    body.writeInt(GameLayer::instance()->get_userId());
    (write(body, fields), ...);
    return body;
}

/// Sends, and has the player wait for the reply.
template <typename... Fields>
void request(const char* command, const Fields&... fields)
{
    // The overlay is opened under the command name and closed by the reply of the same name.
    GameServer::shared()->sendData(command, makeBody(fields...), true);
}

/// Sends, and lets the player go on.
template <typename... Fields>
void notify(const char* command, const Fields&... fields)
{
    // Even without an overlay, the command joins GameServer's unanswered queue once the handshake
    // is done.
    GameServer::shared()->sendData(command, makeBody(fields...), false);
}

} // namespace

void ServerProtocol::sendUserCheck()
{
    // Has no fields of its own, so the body is just the user id.
    request("user_connected");
}

void ServerProtocol::user_login(const std::string& platformUserId)
{
    request("user_login", platformUserId);
}

void ServerProtocol::user_create(const std::string& platformUserId)
{
    // Login and creation share the same reply handler, so both lead to the loading state when they
    // succeed.
    request("user_create", platformUserId);
}

void ServerProtocol::generateName(const std::string& name)
{
    request("user_generateName", name);
}

void ServerProtocol::setTutStep(int step)
{
    notify("user_setTutStep", step);
}

void ServerProtocol::master_levelUp(int masterId, int itemId)
{
    // The level sum is read from the model at the moment of sending, before the reply can change
    // it.
    request("master_levelUp", masterId, itemId, GameModel::shared()->masterLevelSum);
}

void ServerProtocol::dice_levelUp(int element, int itemId)
{
    request("user_levelUpDice", element, itemId);
}

void ServerProtocol::add_talentPoint(int element, int talentId)
{
    request("talent_addPoint", element, talentId);
}

void ServerProtocol::minus_talentPoint(int element, int talentId)
{
    request("talent_minusPoint", element, talentId);
}

void ServerProtocol::gem_changePos(int first, int second, int third, int fourth, int fifth)
{
    request("gem_changePos", first, second, third, fourth, fifth);
}

void ServerProtocol::gem_levelUp(int gemId)
{
    request("gem_levelUp", gemId);
}

void ServerProtocol::equip_oneOn(int slot, int masterId, int wornEquipId, int equipId, int tutStep)
{
    // Here the worn item's id comes before the new one's; both are plain ints, so the compiler
    // would not notice a swap.
    request("equipment_oneOn", slot, masterId, wornEquipId, equipId, tutStep);
}

void ServerProtocol::equip_oneOff(int slot, int masterId, int equipId)
{
    request("equipment_oneOff", slot, masterId, equipId);
}

void ServerProtocol::equip_autoComibe(int slot, int tutStep, JsonView consumedEquipIds, JsonView producedEquipIndexes)
{
    // The consumed ids must precede the produced indexes, since both lists have the same type.
    request("equipment_autoCombine", slot, tutStep, consumedEquipIds, producedEquipIndexes);
}

void ServerProtocol::equip_autoPack(int masterId, JsonView putOn, JsonView takeOff)
{
    // The list to put on goes before the one to take off.
    request("equipment_autoPack", masterId, putOn, takeOff);
}

void ServerProtocol::battle_begin()
{
    request("user_battleBegin");
}

void ServerProtocol::battle_revive()
{
    request("user_battleRevive");
}

void ServerProtocol::battle_end(int mapMode, int mapProgress, int bestWave, JsonView rewards)
{
    // The rewards are written last, after the three numbers.
    request("user_battleEnd", mapMode, mapProgress, bestWave, rewards);
}

void ServerProtocol::battle_swap(JsonView rewards)
{
    request("user_battleSwap", rewards);
}

void ServerProtocol::specialBattle_begin(int battleId)
{
    request("user_specialBattleBegin", battleId);
}

void ServerProtocol::specialBattle_refresh(int battleId)
{
    request("user_specialBattleRefresh", battleId);
}

void ServerProtocol::specialBattle_end(int battleId, JsonView rewards)
{
    request("user_specialBattleEnd", battleId, rewards);
}

void ServerProtocol::user_fullPs()
{
    request("user_fullPs");
}

void ServerProtocol::normalBox_reward(int opening)
{
    request("user_normalBoxReward", opening);
}

void ServerProtocol::full_normalBox()
{
    request("user_fullNormalBox");
}

void ServerProtocol::betterBox_reward(int opening, int keyItemId)
{
    request("user_betterBoxReward", opening, keyItemId);
}

void ServerProtocol::betterBox_tenShot(int keyItemId)
{
    request("user_betterBoxTenShot", keyItemId);
}

void ServerProtocol::user_limitBoxReward()
{
    request("user_limitBoxReward");
}

void ServerProtocol::diamond_toGold(int offerIndex)
{
    request("user_diamondToGold", offerIndex);
}

void ServerProtocol::user_supplyGold()
{
    request("user_supplyGold");
}

void ServerProtocol::user_sevenDaysSign(int day, int multiplier)
{
    request("user_sevenDaySign", day, multiplier);
}

void ServerProtocol::user_timesReward(int extraTimes, JsonView rewards)
{
    request("user_timesReward", extraTimes, rewards);
}

void ServerProtocol::use_cdKey(const std::string& code)
{
    request("user_useCdKey", code);
}

void ServerProtocol::check_offlineReward()
{
    // Code 100 in the answer means there is no reward; a reward itself arrives as the
    // user_offlineReward push.
    notify("user_checkOfflineReward");
}

void ServerProtocol::show_adsOver()
{
    notify("user_showAdsOver");
}

void ServerProtocol::achieve_reward(int type)
{
    request("achieve_reward", type);
}

void ServerProtocol::update_achieve(int type, int value)
{
    // Changes to achievements come back under another name, as the achieve_updated push.
    notify("user_updateAchieve", type, value);
}

void ServerProtocol::check_achieveUnlock(int condition, int value)
{
    // An unlock is reported by the achieve_unlocked push, so the player need not wait here.
    notify("achieve_checkUnlock", condition, value);
}

void ServerProtocol::user_readOneMail(int mailId)
{
    request("mail_readOne", mailId);
}

void ServerProtocol::delete_oneMail(int mailId)
{
    request("mail_deleteOne", mailId);
}

void ServerProtocol::delete_allMail()
{
    // No mail ids are sent, so the choice of mails is not made in this request.
    request("mail_deleteAll");
}

void ServerProtocol::reward_allMail()
{
    // Like deleting all mails, this carries only the user id.
    request("mail_rewardAll");
}

} // namespace pipwall
