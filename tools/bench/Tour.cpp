/*
 * Walks the running game through its screens by taps, swipes and popups opened from code. Each
 * opening goes through watch(), which adds the frame times to _openingFrames; openEveryScreen()
 * runs the pages, the home popups and a battle in that order and hands the collected times over.
 * page() and fight() return no times, so a caller that wants them wraps the call in
 * MeasuredGame::frameTimesOf. The walks rely on one another's end: the pages finish on the world
 * page, and a battle finishes through returnHome().
 */
#include "Tour.h"

#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/common/CommonTips.h"
#include "Game/ScreenGameLayer/UI/common/MyAlertView.h"
#include "Game/ScreenGameLayer/UI/common/OfflineRewardLayer.h"
#include "Game/ScreenGameLayer/UI/popups/AchievementLayer.h"
#include "Game/ScreenGameLayer/UI/popups/ActViewLayer.h"
#include "Game/ScreenGameLayer/UI/popups/AdsForTimesRewardLayer.h"
#include "Game/ScreenGameLayer/UI/popups/AnnoncementLayer.h"
#include "Game/ScreenGameLayer/UI/popups/BigWheelLayer.h"
#include "Game/ScreenGameLayer/UI/popups/BoxDropLayer.h"
#include "Game/ScreenGameLayer/UI/popups/BoxTipsLayer.h"
#include "Game/ScreenGameLayer/UI/popups/EquipInfosLayer.h"
#include "Game/ScreenGameLayer/UI/popups/FullPsLayer.h"
#include "Game/ScreenGameLayer/UI/popups/GenerateNameLayer.h"
#include "Game/ScreenGameLayer/UI/popups/LevelUpDetailLayer.h"
#include "Game/ScreenGameLayer/UI/popups/MailDetailLayer.h"
#include "Game/ScreenGameLayer/UI/popups/MailLayer.h"
#include "Game/ScreenGameLayer/UI/popups/MapMonsterDesLayer.h"
#include "Game/ScreenGameLayer/UI/popups/PhotoChooseLayer.h"
#include "Game/ScreenGameLayer/UI/popups/SevenDaysLayer.h"
#include "Game/ScreenGameLayer/UI/popups/ShowRewardsLayer.h"
#include "Game/ScreenGameLayer/UI/popups/SpecialBattleEntranceLayer.h"
#include "Game/ScreenGameLayer/UI/popups/SupplyGoldLayer.h"
#include "Game/ScreenGameLayer/UI/popups/UserSetting.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "engine/scene/Director.h"
#include "tools/bot/BattlePlayer.h"

#include <stdexcept>

namespace pipwall::bench {
namespace {

constexpr float WATCHED_SECONDS = 1;
constexpr int SWIPE_FRAMES = 15;
constexpr Vec2 TO_NEXT_PAGE{-1000, 0};
constexpr Vec2 TO_EARLIER_MAP{0, 1200};
// At 30 frames a turn, this allows 60,000 frames before a battle counts as endless.
constexpr int MOST_TURNS = 2000;
constexpr int FRAMES_A_TURN = 30;
constexpr int TURNS_A_DRAWN_FRAME = 4;

constexpr char ALERT_BUTTON[] = "alertSure.png";
constexpr char BATTLE_BUTTON[] = "zhujiemian_zhandouanniu.png";

/// The world page comes last, to end there.
constexpr const char* TABS[] = {"zhujiemian_fulianniu.png", "zhujiemian_mofaanniu.png", "zhujiemian_fashianniu.png",
                                "zhujiemian_zhuangbeianniu.png", "zhujiemian_shijieanniu.png"};

// Takes the popup's arguments as template parameters, so that each instance is a plain function
// without parameters and fits the table below. Arguments that exist only at run time need a lambda
// there instead.
template <class Popup, auto... arguments>
void open()
{
    openPopup<Popup>(arguments...);
}

constexpr void (*HOME_POPUPS[])() = {
    open<AchievementLayer>,
    open<ActViewLayer>,
    open<AnnoncementLayer>,
    open<BoxDropLayer, BOX_KIND_NORMAL>,
    open<BoxDropLayer, BOX_KIND_BETTER>,
    open<BoxTipsLayer>,
    open<CommonTips>,
    open<EquipInfosLayer>,
    open<FullPsLayer>,
    open<GenerateNameLayer>,
    open<LevelUpDetailLayer, LevelUpDetailLayer::KIND_MAGE, ELEMENT_WATER>,
    open<LevelUpDetailLayer, LevelUpDetailLayer::KIND_DICE, ELEMENT_WATER>,
    open<MailLayer>,
    open<OfflineRewardLayer>,
    open<PhotoChooseLayer>,
    open<SevenDaysLayer>,
    open<SpecialBattleEntranceLayer>,
    open<SupplyGoldLayer>,
    open<UserSetting>,
    [] { openPopup<AdsForTimesRewardLayer>(openPopup<SevenDaysLayer>()); },
    [] { openPopup<BigWheelLayer>(BigWheelLayer::FOR_GOLD_SUPPLY, JsonTree(jsonList(REWARD_GOLD, 500))); },
    [] {
        // The detail opens over the list and shows the first mail, so the player must have at
        // least one.
        openPopup<MailLayer>();
        openPopup<MailDetailLayer>(*JsonView(GameModel::shared()->mails).begin());
    },
    [] { openPopup<MapMonsterDesLayer>(GameModel::shared()->getMapProgress()); },
    [] { ShowRewardsLayer::open(ShowRewardsLayer::Others::Stay); },
};

// Asks for the result layer too, so that a button with the same image elsewhere does not match.
NodeQuery resultButton()
{
    return byImage("sureBtn.png").inside(byClass("BattleResultLayer"));
}

} // namespace

Tour::Tour(MeasuredGame& game) : _game(game)
{
    _game.drawUntil(byClass("GameMainLayer"));
    _game.drawFor(WATCHED_SECONDS);
}

// The exchange leaves _openingFrames empty, so a second call returns only its own frames.
std::vector<double> Tour::openEveryScreen()
{
    openPages();
    openHomePopups();
    openBattlePopups();
    return std::exchange(_openingFrames, {});
}

// Records the frames of the opening itself and of the second after it. What a caller does outside,
// such as closing a popup, is not counted.
void Tour::watch(const MeasuredGame::Action& open)
{
    const std::vector<double> frames = _game.frameTimesOf([&] {
        open();
        _game.drawFor(WATCHED_SECONDS);
    });
    _openingFrames.insert(_openingFrames.end(), frames.begin(), frames.end());
}

void Tour::openPages()
{
    for (const char* tab : TABS)
        watch([&] { _game.tap(byImage(tab)); });
}

// Opened directly, since many of them need a state of the player that excludes the others.
void Tour::openHomePopups()
{
    GameModel::shared()->lastRewards = jsonList(500, 20, Json::Value(), jsonList(701001, 702002, 703003, 704004));
    for (const auto open : HOME_POPUPS) {
        watch([&] { _game.drawFrame(open); });
        // Clears the popup away before the next one, which would otherwise open on top of it and
        // be measured with both on the screen.
        ScreenUI::instance()->removeAllGameLayerChildren();
    }
    watch([&] { _game.drawFrame([] { showAlert(tipText(Tip::HardModeOpened)); }); });
    _game.tap(byImage(ALERT_BUTTON));
}

void Tour::openBattlePopups()
{
    // The way into the battle is watched in three parts: until the board shows, until the first
    // buff cards show, and from the tap on a card.
    watch([&] {
        _game.tap(byImage(BATTLE_BUTTON));
        _game.drawUntil(byImage("battleDiceBg.png"));
    });
    watch([&] { _game.drawUntil(byImage(BattlePlayer::BUFF_CARD)); });
    watch([&] { _game.tap(byImage(BattlePlayer::BUFF_CARD)); });
    BattlePlayer player(_game.driver());
    // Does nothing if no card is left on the screen.
    player.takeAnyCard();
    watch([&] { _game.tap(byImage("backBtn.png")); });
    _game.tap(byImage("zhanting_fanhuiannu.png"));
    // Ends the battle from code as a defeat instead of playing it out. findBattle() runs once, as
    // the lambda is made, so the board must be on the screen by then. The popup that follows has
    // to be closed before the result appears.
    watch([&] { _game.drawFrame([battle = player.findBattle()] { battle->battleEnd(/*win*/ false); }); });
    watch([&] {
        _game.tap(byImage("tongyong_guanbianniu.png"));
        _game.drawUntil(resultButton());
    });
    watch([&] { returnHome(); });
}

// Expects the battle's result on the screen. The second of waiting gives an alert time to appear;
// left open, it would be in the way of the next walk.
void Tour::returnHome()
{
    _game.tap(resultButton());
    _game.drawUntil(byClass("GameMainLayer"));
    _game.drawFor(WATCHED_SECONDS);
    if (_game.driver().sees(byImage(ALERT_BUTTON))) // a mode has opened
        _game.tap(byImage(ALERT_BUTTON));
}

// The swipes of each kind cancel out: 2 - 4 + 2 = 0 pages and 9 - 9 = 0 maps, so the walk ends
// where it began. Going two pages to either side of the world page covers all five.
void Tour::page()
{
    swipe(TO_NEXT_PAGE, 2);
    swipe(-TO_NEXT_PAGE, 4);
    swipe(TO_NEXT_PAGE, 2);
    swipe(TO_EARLIER_MAP, 9);
    swipe(-TO_EARLIER_MAP, 9);
}

// Centres the finger's path on the screen: for a way of -1000 it starts 500 right of the middle
// and ends 500 left of it. The 15 moves cover about 67 each, and press, moves and release have a
// drawn frame of their own, 17 in all. The pause afterwards lets the page come to rest before the
// next press.
void Tour::swipe(Vec2 way, int times)
{
    Finger& finger = _game.driver().finger();
    const Vec2 from = Director::shared().getWinSize().center() - way / 2;
    for (; times > 0; --times) {
        _game.drawFrame([&] { finger.press(from); });
        for (int frame = 1; frame <= SWIPE_FRAMES; ++frame)
            _game.drawFrame([&] { finger.move(from + way * frame / SWIPE_FRAMES); });
        _game.drawFrame([&] { finger.release(from + way); });
        _game.drawFor(0.3f);
    }
}

// Goes back one map a drag, so zero stays on the newest. Drags and turns run on the driver without
// drawing, which makes a whole battle quick to play.
void Tour::fight(int mapsBack)
{
    GameDriver& driver = _game.driver();
    const Vec2 middle = Director::shared().getWinSize().center();
    for (; mapsBack > 0; --mapsBack) {
        driver.drag(middle - TO_EARLIER_MAP / 2, middle + TO_EARLIER_MAP / 2);
        driver.step(FRAMES_A_TURN);
    }
    _game.tap(byImage(BATTLE_BUTTON));
    _game.drawUntil(byImage(BattlePlayer::BUFF_CARD));

    BattlePlayer player(driver);
    const BattleLayer* battle = player.findBattle();
    for (int turn = 0; !battle->hasEnded(); ++turn) {
        if (turn == MOST_TURNS)
            throw std::runtime_error("a battle never ended");
        // A turn lets no time pass beyond its touches, so the step after it is what moves the
        // battle on.
        player.takeTurn();
        driver.step(FRAMES_A_TURN);
        // Draws on turns 0, 4, 8 and so on, that is once in about 120 frames.
        if (turn % TURNS_A_DRAWN_FRAME == 0)
            _game.drawFrame();
    }
    // If a revive is offered, it must be declined before the result can come.
    if (driver.sees(byClass("BattleReviveLayer")))
        _game.tap(byImage("tongyong_guanbianniu.png"));
    _game.drawUntil(resultButton());
    _game.drawFor(WATCHED_SECONDS);
    returnHome();
}

} // namespace pipwall::bench
