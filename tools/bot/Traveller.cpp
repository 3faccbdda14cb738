/*
 * Sets out on battles and sweeps from the world page or the side menu. goTo() first makes sure of
 * the stamina, then chooses the mode and drags the map until its title shows the wanted number.
 * The trips that fight end in fightAndReturn(), which brings the bot back to the home screen.
 */
#include "tools/bot/Traveller.h"

#include "engine/scene/Director.h"

#include <cstdio>
#include <stdexcept>

namespace pipwall {
namespace {

struct Mode {
    const char* name;
    const char* button;
};
constexpr Mode MODES[] = {{"normal", "zhujiemian_putonganniu.png"},
                          {"hard", "zhujiemian_kunnananniu.png"},
                          {"nightmare", "zhujiemian_emenganniu.png"}};

constexpr int STAMINA_PER_BATTLE = 5;

} // namespace

std::string Stage::name() const
{
    // The brackets make a std::string first; without them the char would be added to the pointer.
    // Index 12 gives "hard 3".
    return MODES[mode()].name + (' ' + std::to_string(map()));
}

BattlePlayer::Outcome Traveller::fight(Stage stage)
{
    goTo(stage);
    _screen.press("zhujiemian_zhandouanniu.png");
    return fightAndReturn();
}

void Traveller::sweep(Stage stage)
{
    goTo(stage);
    _screen.press("zhujiemian_saodanganniu.png");
    _screen.press(CONFIRM_BUTTON);
}

BattlePlayer::Outcome Traveller::fightForGold()
{
    _screen.openSideMenu();
    _screen.press("zhujiemian__huodongfubenanniu.png");
    _screen.press(_screen.game().findAll(byButton("tiaozhananniu.png")).at(0));
    return fightAndReturn();
}

void Traveller::goTo(Stage stage)
{
    _screen.open(Screen::Page::World);
    awaitStamina();
    _screen.press(MODES[stage.mode()].button);
    _screen.wait(0.5f);

    const Vec2 grip{300, Director::shared().getWinSize().height / 2};
    for (int drags = 0; shownMap() != stage.map(); ++drags) {
        // The farthest map is nine away, so ten drags that do not reach it mean that the page is
        // not following.
        if (drags == Stage::MAPS_PER_MODE)
            throw std::runtime_error("the map does not scroll to " + stage.name());
        const Vec2 reach{0, shownMap() < stage.map() ? 550 : -550};
        _screen.game().drag(grip + reach, grip - reach, 30);
        _screen.wait(1);
    }
}

// Its title reads "3-迷雾沼泽".
int Traveller::shownMap() const
{
    return std::stoi(_screen.game().waitFor(byTextContaining("-").inside(byClass("MainPage"))).text.value());
}

// The bar shows the points, and below them the time until the next.
void Traveller::awaitStamina()
{
    for (;;) {
        const std::vector<std::string> bar =
            textsOn(_screen.game().waitFor(byImage("zhujiemian_tilidikuang.png")).node);
        if (std::stoi(bar.at(0)) >= STAMINA_PER_BATTLE)
            return;
        int minutes = 0;
        int seconds = 0;
        std::sscanf(bar.at(1).c_str(), "%d:%d", &minutes, &seconds);
        // One second past the mark: "4:10" moves the clock by 251 seconds. The loop then reads the
        // bar again, as one more point may not be enough.
        _screen.game().advanceClock(60 * minutes + seconds + 1);
        _screen.wait(1.1f);
    }
}

BattlePlayer::Outcome Traveller::fightAndReturn()
{
    GameDriver& game = _screen.game();
    const BattlePlayer::Outcome outcome = BattlePlayer(game).fight();
    // The battle's length is added to the wall clock before the home screen is awaited.
    game.advanceClock(outcome.seconds);
    game.waitFor(byClass("GameMainLayer"));
    _screen.wait(0.5f);
    _screen.closePopups();
    return outcome;
}

} // namespace pipwall
