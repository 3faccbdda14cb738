/*
 * Dispatches what the server sends by its command name, using three constant tables. The result
 * code is read first, then the error push and the login from another device are handled, then the
 * other pushes, and what remains is treated as a reply. A reply is first compared with the
 * expected results; only if none fits is it applied to the model or reported as a failure.
 * Handlers read the body from just after the code, so they must take its fields in the order in
 * which the server wrote them.
 */
#include "Game/net/ReturnCommandData.h"

#include "Game/ScreenGameLayer/UI/common/MyAlertView.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"
#include "Game/data/GameModel.h"
#include "Game/data/Tip.h"
#include "Game/shell/GameLayer.h"
#include "engine/core/Log.h"
#include "framework/core/ZrInputStream.h"
#include "framework/core/ZrMessageManager.h"

#include <algorithm>
#include <string_view>
#include <variant>

namespace pipwall {
namespace {

constexpr int RESULT_OK = 0;
constexpr int ERROR_NOT_LOGGED_IN = 103;

using Handler = void (*)(ZrInputStream& body);

// Turns a model method into a plain function, so that it fits a table's Handler column without a
// wrapper written by hand.
template <void (GameModel::*handler)(ZrInputStream&)>
void toModel(ZrInputStream& body)
{
    (GameModel::shared()->*handler)(body);
}

// Adding and taking back a point share one model method; the template argument fixes the direction
// for each of the two table rows.
template <bool isAdd>
void talentAdjusted(ZrInputStream& body)
{
    GameModel::shared()->adjustTalentOk(body, isAdd);
}

void loggedIn(ZrInputStream& body)
{
    // The user id stands in front of the login data, so it has to be read before the model gets
    // the body. ServerProtocol then puts this id at the head of later requests.
    GameLayer::instance()->set_userId(body.readInt());
    GameModel::shared()->returnLoginData(body);
    // Comes last, so that the loading state begins with the login data already in the model.
    GameLayer::instance()->setGameState(GAME_STATE_LOADING);
}

void rewardMultiplied(ZrInputStream& body)
{
    GameModel::shared()->getCommonReward(body);
    // Posted after the model has read the reward, so whoever reacts to the message finds it there.
    ZrMessageManager::shared()->postMessage(MSG_TIMES_REWARD_OK);
}

void offlineRewardArrived(ZrInputStream& body)
{
    GameModel::shared()->offlineRewardOK(body);
    ZrMessageManager::shared()->postMessage(MSG_OFFLINE_REWARD);
}

void powerChanged(ZrInputStream& body)
{
    GameModel::shared()->addTotalAtkPower(body.readInt());
}

/// The answer to a request: applied on success, else an alert with the result code.
struct Reply {
    std::string_view command;
    Handler apply;
    // Its text is filled with the result code.
    Tip failure;
};

// A command needs one row at most, since the search stops at the first match.
constexpr Reply REPLIES[] = {
    {"user_login", loggedIn, Tip::LoginFailed},
    {"user_create", loggedIn, Tip::CreateUserFailed},
    {"user_generateName", toModel<&GameModel::generateName>, Tip::GenerateNameFailed},
    {"master_levelUp", toModel<&GameModel::masterLevelUp>, Tip::MasterLevelUpFailed},
    {"user_levelUpDice", toModel<&GameModel::diceLevelUp>, Tip::DiceLevelUpFailed},
    {"talent_addPoint", talentAdjusted<true>, Tip::AdjustTalentFailed},
    {"talent_minusPoint", talentAdjusted<false>, Tip::AdjustTalentFailed},
    {"equipment_oneOn", toModel<&GameModel::equipOneOk>, Tip::EquipOnFailed},
    {"equipment_oneOff", toModel<&GameModel::equipOffOneOk>, Tip::EquipOffFailed},
    {"equipment_autoCombine", toModel<&GameModel::equipAutoCombineOk>, Tip::AutoCombineFailed},
    {"equipment_autoPack", toModel<&GameModel::equipAutoPackOk>, Tip::AutoPackFailed},
    {"user_battleBegin", toModel<&GameModel::battleBeginOk>, Tip::BattleBeginFailed},
    {"user_battleRevive", toModel<&GameModel::battleReviveOk>, Tip::ReviveFailed},
    {"user_battleEnd", toModel<&GameModel::battleEnd>, Tip::BattleEndFailed},
    {"user_battleSwap", toModel<&GameModel::battleSwapOk>, Tip::SweepFailed},
    {"user_specialBattleBegin", toModel<&GameModel::specialBattleBeginOk>, Tip::SpecialBattleBeginFailed},
    {"user_specialBattleRefresh", toModel<&GameModel::specialBattleRefreshOk>, Tip::SpecialBattleRefreshFailed},
    {"user_specialBattleEnd", toModel<&GameModel::getCommonReward>, Tip::BattleEndFailed},
    {"user_fullPs", toModel<&GameModel::fullPsOk>, Tip::FullPsFailed},
    {"user_normalBoxReward", toModel<&GameModel::normalBoxReward>, Tip::OpenBoxFailed},
    {"user_fullNormalBox", toModel<&GameModel::fullBox>, Tip::FullNormalBoxFailed},
    {"user_betterBoxReward", toModel<&GameModel::betterBoxReward>, Tip::OpenBoxFailed},
    {"user_betterBoxTenShot", toModel<&GameModel::betterBoxTenShotOk>, Tip::TenShotFailed},
    {"user_limitBoxReward", toModel<&GameModel::limitBoxRewardOk>, Tip::LimitBoxFailed},
    {"user_diamondToGold", toModel<&GameModel::diamondToGold>, Tip::DiamondToGoldFailed},
    {"user_supplyGold", toModel<&GameModel::supplyGoldOk>, Tip::SupplyGoldFailed},
    {"user_sevenDaySign", toModel<&GameModel::sevenDaySignOk>, Tip::SignInFailed},
    {"user_timesReward", rewardMultiplied, Tip::TimesRewardFailed},
    {"user_useCdKey", toModel<&GameModel::useCdKeyOk>, Tip::CdKeyFailed},
    {"achieve_reward", toModel<&GameModel::achieveReward>, Tip::AchieveRewardFailed},
    {"mail_readOne", toModel<&GameModel::readOneMailOk>, Tip::ReadMailFailed},
    {"mail_deleteOne", toModel<&GameModel::deleteOneMailOk>, Tip::DeleteMailFailed},
    {"mail_deleteAll", toModel<&GameModel::deleteAllMailOk>, Tip::DeleteMailFailed},
    {"mail_rewardAll", toModel<&GameModel::rewardAllMailOk>, Tip::RewardAllMailFailed},
};

/// A result code that is part of the game and no failure: it posts a message or shows a toast.
struct ExpectedResult {
    std::string_view command;
    int code;
    // A message leaves the reaction to other parts of the game, while a tip is shown at once as a
    // toast.
    std::variant<MessageId, Tip> reaction;
};

// A code means something only together with its command: 100 posts MSG_USER_CONNECTED for
// user_connected, but shows the NotEnoughPs toast for user_battleBegin.
constexpr ExpectedResult EXPECTED_RESULTS[] = {
    {"user_connected", 100, MSG_USER_CONNECTED},
    {"user_login", 101, MSG_USER_NEED_CREATE},
    {"user_checkOfflineReward", 100, MSG_NO_OFFLINE_REWARD},
    {"user_generateName", 300, Tip::InvalidName},
    {"user_generateName", 302, Tip::NameTaken},
    {"user_battleBegin", 100, Tip::NotEnoughPs},
    {"user_useCdKey", 201, Tip::CdKeyInvalid},
};

/// What the server sends unasked: applied whatever its code.
struct Push {
    std::string_view command;
    Handler apply;
};

constexpr Push PUSHES[] = {
    {"achieve_updated", toModel<&GameModel::updateAchieve>},
    {"achieve_unlocked", toModel<&GameModel::achieveUnlocked>},
    {"mail_newMail", toModel<&GameModel::getOneNewMail>},
    {"user_talentPointsReward", toModel<&GameModel::talentPointsReward>},
    {"user_offlineReward", offlineRewardArrived},
    {"user_totalAtkPowerAdd", powerChanged},
};

// Works for both Reply and Push, as each has a command field; the array's size is deduced from the
// table. Returns null for an unknown command.
template <class Row, std::size_t size>
const Row* findRow(const Row (&table)[size], std::string_view command)
{
    const Row* row = std::ranges::find(table, command, &Row::command);
    return row == std::end(table) ? nullptr : row;
}

// Returns true once a reaction has run, which tells handleReply to neither apply the body nor show
// the failure alert.
bool reactIfExpected(std::string_view command, int code)
{
    for (const ExpectedResult& result : EXPECTED_RESULTS) {
        if (result.command != command || result.code != code)
            continue;
        if (const Tip* toast = std::get_if<Tip>(&result.reaction))
            showToast(*toast);
        else
            ZrMessageManager::shared()->postMessage(std::get<MessageId>(result.reaction));
        return true;
    }
    return false;
}

void handleReply(const std::string& command, int code, ZrInputStream& body)
{
    const Reply* reply = findRow(REPLIES, command);
    // Expected results go first: user_login with code 101 posts MSG_USER_NEED_CREATE instead of
    // showing the LoginFailed alert. The body is applied only for code 0, and a command without a
    // row is not applied at all.
    if (!reactIfExpected(command, code) && reply) {
        if (code == RESULT_OK)
            reply->apply(body);
        else
            showAlert(tipText(reply->failure, code));
    }
    // The overlay closes on success and failure alike. The command user_connected has no row in
    // the table, so it is named here; otherwise its overlay would stay open.
    if (reply || command == "user_connected")
        WaitForNetwork::closeWaitForNetwork(command);
}

// The server does not say which request failed, so none is waited for any longer.
void handleError(int code)
{
    showAlert(code == ERROR_NOT_LOGGED_IN ? tipText(Tip::SessionRefused) : tipText(Tip::ServerError, code));
    WaitForNetwork::closeAllNetwork();
}

void handleLoginElsewhere(int code)
{
    // Any other code leaves the session as it is.
    if (code != RESULT_OK)
        return;
    // This only records the reason and requests the change of game state; it does not switch the
    // state here.
    GameLayer::instance()->setLoginReson(LOGIN_REASON_OTHER_DEVICE);
    GameLayer::instance()->set_needChangGameState(true);
}

} // namespace

void ReturnCommandData::returnCommandData(ZrInputStream& body, const std::string& command)
{
    // Pushes carry a code as well, so it must be read even where it is then ignored, or the
    // handler would take it for its first field.
    const int code = body.readInt();
    if (command == ERROR_PUSH)
        handleError(code);
    else if (command == "user_offline")
        handleLoginElsewhere(code);
    else if (const Push* push = findRow(PUSHES, command))
        push->apply(body);
    else
        handleReply(command, code, body);

    // Checked at the end because only the handlers determine how much is read. Whatever they have
    // already applied stays applied; the player is merely told which command was affected.
    if (!body.checkIsSafeRead())
        showMessageBox(command, "解析协议体可能出现意外, 接口:" + command);
}

} // namespace pipwall
