/*
 * Gives the bot its common touches: pressing buttons, opening pages, closing popups and reading
 * texts. Buttons are found by class and image. Each press lets the game settle and then passes
 * through rejectAlert(), so an unexpected alert stops the run at the press that caused it.
 */
#include "tools/bot/Screen.h"

#include "Game/data/Tip.h"

#include <algorithm>
#include <stdexcept>

namespace pipwall {
namespace {

constexpr float SLIDE_SECONDS = 0.5f;

std::string tabOf(Screen::Page page)
{
    // Must keep the order of Screen::Page, whose values are the indices.
    constexpr const char* TABS[] = {"zhujiemian_fulianniu.png", "zhujiemian_mofaanniu.png",
                                    "zhujiemian_shijieanniu.png", "zhujiemian_fashianniu.png",
                                    "zhujiemian_zhuangbeianniu.png"};
    return TABS[static_cast<int>(page)];
}

} // namespace

NodeQuery byButton(const std::string& image)
{
    // The image is captured by copy, since the query outlives the argument.
    return {"button " + image,
            [image](const NodeInfo& info) { return info.className == "ZrButton" && info.image == image; }};
}

std::vector<std::string> textsOn(Node* node)
{
    std::vector<std::string> texts;
    for (const NodeInfo& info : listVisibleNodes(node)) {
        if (info.text)
            texts.push_back(*info.text);
    }
    return texts;
}

bool hasRedPoint(const NodeInfo& button)
{
    return std::ranges::any_of(listVisibleNodes(button.node), byImage("tongyong_tishihongdian.png").matches);
}

void Screen::wait(float seconds)
{
    // The cast drops fractions of a frame, so a very short wait may run none.
    _game.step(static_cast<int>(seconds * GameDriver::FRAMES_PER_SECOND));
}

void Screen::press(const NodeInfo& button)
{
    _game.tap(button.rect.center());
    _game.settle();
    rejectAlert();
}

void Screen::press(const std::string& image)
{
    press(_game.waitFor(byButton(image)));
}

// Looks only once, while press() with an image waits for the button to appear.
bool Screen::pressIfShown(const std::string& image)
{
    const auto button = _game.find(byButton(image));
    if (button)
        press(*button);
    return button.has_value();
}

bool Screen::pressIfMarked(const std::string& image)
{
    const auto button = _game.find(byButton(image));
    if (!button || !hasRedPoint(*button))
        return false;
    press(*button);
    return true;
}

void Screen::closePopups()
{
    // Checks the alert before the loop, whose first button would otherwise dismiss it unread.
    rejectAlert();
    // Presses at most one button a pass, the alert's first, and looks anew afterwards. The
    // eleventh press throws.
    for (int popup = 0; pressIfShown("alertSure.png") || pressIfShown(CONFIRM_BUTTON) || pressIfShown(CLOSE_BUTTON);) {
        if (constexpr int MOST_POPUPS = 10; ++popup > MOST_POPUPS)
            throw std::runtime_error("a popup does not close");
    }
}

// The tab of the open page is the one that is animated.
void Screen::open(Page page)
{
    const NodeQuery tab = byButton(tabOf(page));
    if (_game.sees(byClass("SpineModel").inside(tab)))
        return;
    press(_game.waitFor(tab));
    wait(SLIDE_SECONDS);
}

bool Screen::openIfMarked(Page page)
{
    if (!hasRedPoint(_game.waitFor(byButton(tabOf(page)))))
        return false;
    open(page);
    return true;
}

void Screen::openSideMenu()
{
    open(Page::World);
    if (_game.sees(byImage("zhujiemian_youcetanchudikuang.png")))
        return;
    press("zhujiemian_youcetanchuanniu.png");
    wait(SLIDE_SECONDS);
}

// Places count from 0 in the order in which the bars are found. A missing bar or text throws, as
// does a text without a leading number; of "12/30", for example, only 12 would be read.
int Screen::topBarAmount(int place) const
{
    return std::stoi(textsOn(_game.findAll(byImage("zhujiemian_houbibeiditupian.png")).at(place).node).at(0));
}

// An honest player meets no alert but the news of a mode that has opened.
void Screen::rejectAlert() const
{
    const auto alert = _game.find(byClass("MyAlertView"));
    if (!alert)
        return;
    const std::string text = textsOn(alert->node).at(0);
    if (text != tipText(Tip::HardModeOpened) && text != tipText(Tip::NightMareModeOpened))
        throw std::runtime_error("an alert says: " + text);
}

} // namespace pipwall
