/*
 * Lists how to get from the home screen to each request and screen that the fault tests want, as
 * data rather than code. A route names its goal, the moves that lead there and an edit of the
 * server's player that makes them possible. Moves are taps on pictures or nodes, or functions that
 * reach into the running game where tapping would be slow or impossible. `follow` carries them out
 * in order and lets the game settle before each.
 */
#include "Routes.h"

#include "Game/ScreenGameLayer/UI/battle/BattleBuff.h"
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/popups/BigWheelLayer.h"
#include "Game/data/GameEnums.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/GameLayer.h"
#include "engine/core/Clock.h"
#include "host/desktop/DesktopPlatform.h"
#include "host/desktop/GameSession.h"
#include "tools/bot/BattlePlayer.h"
#include "tools/bot/Screen.h"

#include <algorithm>
#include <chrono>

namespace pipwall {
namespace {

using server::Player;

// The routes find buttons by these picture names, so a picture renamed in the game must be renamed
// here too. Some serve on more than one page: RULES is tapped both from WELFARE and from TALENTS.
constexpr char WELFARE[] = "zhujiemian_fulianniu.png";
constexpr char TALENTS[] = "zhujiemian_mofaanniu.png";
constexpr char MAGES[] = "zhujiemian_fashianniu.png";
constexpr char EQUIPMENT[] = "zhujiemian_zhuangbeianniu.png";
constexpr char MENU[] = "zhujiemian_jiantouanniu.png";
constexpr char SIGN_IN[] = "zhujiemian_qiridengluanniu.png";
constexpr char ACHIEVEMENTS[] = "chengjiu_gongnenganniu.png";
constexpr char MAIL[] = "zhujiemian_youjiananniu.png";
constexpr char GOLD_BATTLES[] = "zhujiemian__huodongfubenanniu.png";
constexpr char BATTLE[] = "zhujiemian_zhandouanniu.png";
constexpr char SWEEP[] = "zhujiemian_saodanganniu.png";
constexpr char LEVEL_UP[] = "mofa_jinbishengjianniu.png";
constexpr char AUTO_EQUIP[] = "zhuangbei_yijianzhuangbei.png";
constexpr char BOX_FOR_GOLD[] = "fuli_jinbigoumaianniu.png";
constexpr char FOR_AN_AD[] = "fuli_mianfeianniu.png";
constexpr char EXCHANGE[] = "fuli_zuanshigoumaianniu.png";
constexpr char SIGN[] = "qitianqiandao_qiandaoanniu.png";
constexpr char LETTER[] = "youjian_youjiandanfengditu.png";
constexpr char RULES[] = "fuli_shuominganniu.png";

// The route to `PhotoChooseLayer` taps this twice, first on the home screen and then on the page
// which that opens.
const NodeQuery AVATAR = byImage("photo_1.png");
// Found by its label, so it matches only while exactly this count is shown.
const NodeQuery CHALLENGE = byText("2/2");

void lacksGold(Player& player)
{
    // With no gold, the LEVEL_UP button leads to `SupplyGoldLayer` instead of
    // `LevelUpDetailLayer`.
    player.gold = 0;
}

void lacksStamina(Player& player)
{
    // None left, and the time that goes with it is five minutes ahead of the clock. BATTLE then
    // opens `FullPsLayer` instead of starting a battle.
    player.stamina = {0, Clock::nowSeconds() + 300};
}

void hasBeenAway(Player& player)
{
    // Two hours in seconds, enough for `OfflineRewardLayer` to appear without any move.
    player.lastSeenAt -= 7200;
}

void showFirstMap(GameDriver& game)
{
    game.drag({300, 550}, {300, 1650}, 30);
    // The page needs a moment to come to rest, or the next tap could miss its button.
    game.step(GameDriver::FRAMES_PER_SECOND);
}

void awaitCards(GameDriver& game)
{
    // Stops at the choice of cards, which is itself the goal of one route; `startFighting` goes on
    // from here by taking one.
    game.waitFor(byImage(BattlePlayer::BUFF_CARD));
}

void startFighting(GameDriver& game)
{
    awaitCards(game);
    BattlePlayer(game).takeAnyCard();
}

// Fighting it out would take minutes.
template <bool won>
void endBattle(GameDriver& game)
{
    startFighting(game);
    BattleLayer* battle = BattlePlayer(game).findBattle();
    // The outer list holds the drops, here a single one of gold, and the inner list the fields of
    // that drop. It has to be handed over while the battle is still going on.
    battle->monsterDrop(JsonTree(jsonList(jsonList(1, REWARD_GOLD, 5, 5))));
    // A defeat leads to the offer of a revival, a victory to the result, and the routes use both.
    battle->battleEnd(won);
}

// From the second wave on, each wave offers a buff, and it is the speed-up.
void offerSpeedUpEachWave(GameDriver&)
{
    // Changes the tables shared by the whole process, so it comes before BATTLE in its route and
    // stays in force afterwards.
    GameStatic& tables = *GameStatic::shared();
    tables.configCfg.edit("buffPerWave") = 1;
    Json::Value& cards = tables.battleBuffCfg.edit()[BUFF_POOL_IN_BATTLE];
    // The whole pool is replaced by a single card, so that the draw can yield nothing else. The
    // pool must contain such a card, since the result of the search is used directly.
    cards = jsonList(*std::find_if(cards.begin(), cards.end(),
                                   [](const Json::Value& card) { return card["effectType"] == BUFF_SPEED_UP; }));
}

/// Long enough to go wrong while it plays.
void playLongAds(GameDriver& game)
{
    // Placed in its route just before the tap that starts the ad, whose dialog then stays up long
    // enough to be found.
    game.session().platform().setAdLength(std::chrono::seconds(3));
}

void returnToLogin(GameDriver&)
{
    GameLayer::instance()->set_needChangGameState(true);
}

// Nothing in the game opens it.
void openWheel(GameDriver&)
{
    openPopup<BigWheelLayer>(BigWheelLayer::FOR_GOLD_SUPPLY, JsonTree(jsonList(REWARD_GOLD, 500)));
}

void typeGiftCode(GameDriver& game)
{
    // The box takes text only once it has the focus.
    game.tap(byClass("EditBox"));
    game.type("PIPWALL");
}

} // namespace

// Waits for the node, lets the screen settle and only then taps. The tap gets the query rather
// than a position found earlier, as the node may have moved in the meantime. The query is captured
// by copy, because the move is made long after the table was built. A plain string in a table ends
// up here too, by way of `byImage`.
Move::Move(const NodeQuery& query)
    : make([query](GameDriver& game) {
          game.waitFor(query);
          game.settle();
          game.tap(query);
      })
{
}

// Returns straight after the last move without waiting for the goal, which is left to the caller.
// A route without moves does nothing.
void Route::follow(GameDriver& game) const
{
    for (const Move& move : moves) {
        game.settle();
        game.step(GameDriver::FRAMES_PER_SECOND / 2); // pages and menus slide in
        move.make(game);
    }
}

void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.goal;
}

server::PlayerEdit wellEquipped()
{
    return [](Player& player) {
        // The ready-made edits come first and the particular ones are added on top.
        server::pastTutorial()(player);
        server::rich()(player);
        // Three equal pieces, for the routes that put equipment on, take it off and combine it.
        player.receive({.equips = {701001, 701001, 701001}});
        // A second in the past, so that the time has already come when the game starts.
        player.limitBoxAt = Clock::nowSeconds() - 1;
        // One box in hand, and a time half an hour ahead, well beyond the length of a route.
        player.boxes = {1, Clock::nowSeconds() + 1800};
        // Gives the route to `achieve_reward` something to collect.
        player.achievements[28].progress = 100;
    };
}

std::vector<Route> routesToRequests()
{
    // Leaves a single letter in the mailbox, so that the routes which delete mail know what they
    // open. The other letters are marked as sent to keep them from turning up beside it, and the
    // box is cleared before the letter is added, or that would go too.
    const auto onlyALetter = [](Player& player) {
        player.lettersSent = {"welcome", "giftCode", "firstMap"};
        player.mails.clear();
        server::withMail("letter")(player);
    };
    // Some requests are sent on the way to others. `equipment_oneOff`, for instance, first passes
    // through the request of AUTO_EQUIP, because something must be worn before it can be taken
    // off.
    return {
        {"master_levelUp", {MAGES, LEVEL_UP}},
        {"user_levelUpDice", {MAGES, "fashi_shaiziyeqiananniu.png", LEVEL_UP}},
        {"talent_addPoint", {TALENTS, "addTalent.png"}},
        {"talent_minusPoint", {TALENTS, "addTalent.png", "minusTalent.png"}},
        {"equipment_oneOn", {EQUIPMENT, "equip_1_1.png", "zhuangbei_zhuangbei.png"}},
        {"equipment_oneOff", {EQUIPMENT, AUTO_EQUIP, "zhuangbei_xiexia.png"}},
        {"equipment_autoPack", {EQUIPMENT, AUTO_EQUIP}},
        {"equipment_autoCombine", {EQUIPMENT, "zhuangbei_zidonghecheng.png"}},
        {"user_battleBegin", {BATTLE}},
        {"user_battleRevive", {BATTLE, endBattle<false>, "fuhuo_zuanshianniu.png"}},
        {"user_showAdsOver", {BATTLE, endBattle<false>, "fuhuo_mianfeianniu.png"}},
        {"achieve_checkUnlock", {BATTLE, endBattle<true>}},
        {"user_battleEnd", {BATTLE, endBattle<false>, CLOSE_BUTTON}},
        {"user_timesReward", {BATTLE, endBattle<true>, "sanbeianniu.png"}},
        {"user_battleSwap", {showFirstMap, SWEEP}},
        {"user_specialBattleBegin", {MENU, GOLD_BATTLES, CHALLENGE}},
        {"user_specialBattleEnd", {MENU, GOLD_BATTLES, CHALLENGE, endBattle<true>}},
        {"user_specialBattleRefresh",
         {MENU, GOLD_BATTLES, "shuaxinanniu.png"},
         [](Player& player) { player.leftToday.goldBattles = 0; }},
        {"user_normalBoxReward", {WELFARE, BOX_FOR_GOLD}},
        {"user_fullNormalBox", {WELFARE, "fuli_baoxiangbumananniu.png"}},
        {"user_betterBoxReward", {WELFARE, "fuli_gaojibaoxiangmianfeianniu.png"}},
        {"user_betterBoxTenShot", {WELFARE, "baoxiang_600chushici.png"}},
        {"user_limitBoxReward", {"zhujiemian_xianshibaoxiang.png"}},
        {"user_diamondToGold", {WELFARE, EXCHANGE, "alertSure.png"}},
        {"user_supplyGold", {MAGES, LEVEL_UP, FOR_AN_AD}, lacksGold},
        {"user_fullPs", {BATTLE, "tili_guankanguanggaoanniu.png"}, lacksStamina},
        {"user_sevenDaySign", {MENU, SIGN_IN, SIGN, "qiridenglu_lingqu.png"}},
        {"user_useCdKey", {AVATAR, typeGiftCode, "gerenzhuye_duihuananniu.png"}},
        {"achieve_reward", {MENU, ACHIEVEMENTS, "chengjiu_lingquanniu.png"}},
        {"mail_readOne", {MENU, MAIL, LETTER}},
        {"mail_rewardAll", {MENU, MAIL, "youjian_yijianlingquanniu.png"}},
        {"mail_deleteOne", {MENU, MAIL, LETTER, "youjian_shanchuanniu.png"}, onlyALetter},
        {"mail_deleteAll", {MENU, MAIL, LETTER, CLOSE_BUTTON, "youjian_yijianshanchuanniu.png"}, onlyALetter},
    };
}

std::vector<Route> routesToScreens()
{
    // The same moves can have different goals, depending on the edit: BATTLE alone leads to
    // `BattleLoading`, but with `lacksStamina` to `FullPsLayer`. Where there are no moves, the
    // screen comes up by itself after the start.
    return {
        {"GameMainLayer", {}},
        {"GameLoadingLayer", {returnToLogin}},
        {"OfflineRewardLayer", {}, hasBeenAway},
        {"ActViewLayer", {"banbenyugao"}},
        {"AnnoncementLayer", {"gonggao"}},
        {"UserSetting", {AVATAR, typeGiftCode}},
        {"PhotoChooseLayer", {AVATAR, AVATAR}},
        {"MapMonsterDesLayer", {"guankatishi_tishianniu.png"}},
        {"FullPsLayer", {BATTLE}, lacksStamina},
        {"PlatformLoadingDialog", {BATTLE, playLongAds, "tili_guankanguanggaoanniu.png"}, lacksStamina},
        {"ShowRewardsLayer", {showFirstMap, SWEEP}},
        {"SevenDaysLayer", {MENU, SIGN_IN}},
        {"AdsForTimesRewardLayer", {MENU, SIGN_IN, SIGN}},
        {"AchievementLayer", {MENU, ACHIEVEMENTS}},
        {"MailLayer", {MENU, MAIL}},
        {"MailDetailLayer", {MENU, MAIL, LETTER, CONFIRM_BUTTON}},
        {"SpecialBattleEntranceLayer", {MENU, GOLD_BATTLES}},
        {"BoxDropLayer", {WELFARE, BOX_FOR_GOLD}},
        {"BoxTipsLayer", {WELFARE, RULES}},
        {"BigWheelLayer", {openWheel}},
        {"MyAlertView", {WELFARE, EXCHANGE}},
        {"CommonTips", {TALENTS, RULES}},
        {"LevelUpDetailLayer", {MAGES, LEVEL_UP}},
        {"SupplyGoldLayer", {MAGES, LEVEL_UP}, lacksGold},
        {"EquipInfosLayer", {EQUIPMENT, "zhuangbei_zhuangbeitujian.png"}},
        {"BattleLoading", {BATTLE}},
        {"BattleBuffSelectLayer", {BATTLE, awaitCards}},
        {"BattleLayer", {BATTLE, startFighting}},
        {"SwapSpeedUpBuffTimePlus", {offerSpeedUpEachWave, BATTLE, startFighting, BattlePlayer::BUFF_CARD}},
        {"BattlePauseLayer", {BATTLE, startFighting, "backBtn.png"}},
        {"BattleReviveLayer", {BATTLE, endBattle<false>}},
        {"BattleResultLayer", {BATTLE, endBattle<true>}},
        {"SpeicalBattleLayer", {MENU, GOLD_BATTLES, CHALLENGE, startFighting}},
    };
}

} // namespace pipwall
