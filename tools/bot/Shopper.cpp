/*
 * Goes through one round on the home screen by taps alone: gifts come in first, boxes are opened
 * next, and what has gathered then goes into levels, talents and equipment. Amounts and red points
 * are read from the screen when they are needed, so no balance is kept here. The list of elements
 * is shared by the last three steps, and the talent step reorders it, which also changes who comes
 * first in later rounds.
 */
#include "tools/bot/Shopper.h"

#include "Game/data/GameEnums.h"
#include "engine/scene/Director.h"
#include "framework/core/ZrString.h"

#include <algorithm>

namespace pipwall {
namespace {

using Page = Screen::Page;

/// As drawn on its button.
constexpr int BETTER_BOX_DIAMONDS = 60;
/// Kept for level-ups. Only gold beyond this buys boxes.
constexpr int GOLD_RESERVE = 5000;
constexpr int MAGE_IDS = 100000; ///< plus the element

/// The pair that a label such as "4/3" shows.
struct Fraction {
    int held = 0;
    int of = 0;

    explicit Fraction(const std::string& text) { std::sscanf(text.c_str(), "%d/%d", &held, &of); }
};

/// Each element has a fifth of the sheet's width.
NodeQuery levelUpOf(int element)
{
    // With a width of 640 a column is 128 wide, so a button centred at x = 300 falls in column 2,
    // counted from 0, and belongs to element 3.
    const float width = Director::shared().getWinSize().width / ELEMENT_COUNT;
    return {"a level-up", [=, button = byButton("mofa_jinbishengjianniu.png")](const NodeInfo& info) {
                return button.matches(info) && static_cast<int>(info.rect.center().x / width) == element - 1;
            }};
}

/// The button's column shows the level, the items and the price.
bool canAfford(const NodeInfo& levelUp, int gold)
{
    const std::vector<std::string> texts = textsOn(levelUp.node->getParent());
    const Fraction items(texts.at(1));
    return items.held >= items.of && gold >= std::stoi(texts.back());
}

} // namespace

Shopper::Shopper(GameDriver& game, const std::vector<int>& neglected)
    : _screen(game), _elements(std::begin(ELEMENTS), std::end(ELEMENTS))
{
    // An element named twice does no harm, since the second pass finds nothing to erase.
    for (int element : neglected)
        std::erase(_elements, element);
}

void Shopper::goRound()
{
    collectGifts();
    _screen.open(Page::Welfare);
    openBetterBoxes();
    openNormalBoxes();
    raiseLevels();
    spendTalentPoints();
    dressMages();
}

void Shopper::collectGifts()
{
    _screen.openSideMenu();
    _screen.pressIfMarked("zhujiemian_xianshibaoxiang.png");
    _screen.closePopups();
    if (_screen.pressIfMarked("zhujiemian_youjiananniu.png"))
        _screen.press("youjian_yijianlingquanniu.png");
    _screen.closePopups();
    if (_screen.pressIfMarked("zhujiemian_qiridengluanniu.png") &&
        _screen.pressIfShown("qitianqiandao_qiandaoanniu.png"))
        _screen.press("qiridenglu_lingqu.png");
    _screen.closePopups();
    if (_screen.pressIfMarked("chengjiu_gongnenganniu.png"))
        claimAchievements();
    _screen.closePopups();
}

// Those that can be claimed head their list.
void Shopper::claimAchievements()
{
    const NodeQuery claim = byButton("chengjiu_lingquanniu.png");
    for (const char* tab : {"chengjiu_jichuchengjiu.png", "chengjiu_gongnengchengjiu.png"}) {
        _screen.press(tab);
        // The list is searched anew after each press, because a claim changes it. Only buttons on
        // the screen are found, so this relies on the claimable ones coming first.
        while (_screen.game().sees(claim))
            _screen.press(_screen.game().findAll(claim).front());
    }
}

void Shopper::openBetterBoxes()
{
    // The ways to pay are tried from free to key to diamonds, and || stops at the first that
    // works, so each pass opens one box. With 130 diamonds and nothing else to pay with, two boxes
    // are bought and 10 diamonds stay.
    while (_screen.pressIfShown("fuli_gaojibaoxiangmianfeianniu.png") ||
           _screen.pressIfShown("baoxiang_yaoshikaiqianniu.png") ||
           (_screen.diamonds() >= BETTER_BOX_DIAMONDS && _screen.pressIfShown("baoxiang_60chuyici.png")))
        takeBox();
}

// Their stock is the first text on the page.
void Shopper::openNormalBoxes()
{
    const auto stock = [this] {
        return Fraction(textsOn(_screen.game().waitFor(byClass("MainPage")).node).at(0)).held;
    };
    while (_screen.gold() > GOLD_RESERVE && stock() > 0) {
        _screen.press("fuli_jinbigoumaianniu.png");
        takeBox();
    }
}

void Shopper::takeBox()
{
    _screen.press(CONFIRM_BUTTON);
}

void Shopper::raiseLevels()
{
    for (bool raised = _screen.openIfMarked(Page::Mages); raised;) {
        raised = raiseEachOnce("fashi_shaiziyeqiananniu.png");
        // |= tries the second sheet even if the first has raised something. The loop ends after a
        // pass in which neither did.
        raised |= raiseEachOnce("fashi_yeqiananniu.png");
    }
}

bool Shopper::raiseEachOnce(const std::string& sheet)
{
    if (!_screen.pressIfMarked(sheet))
        return false;
    bool raised = false;
    for (int element : _elements) {
        // Gold is read again for each element, since the level-up before may have spent it.
        const auto button = _screen.game().find(levelUpOf(element));
        if (!button || !canAfford(*button, _screen.gold()))
            continue;
        _screen.press(*button);
        _screen.press("fashishengji_quedinganniu.png");
        raised = true;
    }
    return raised;
}

// Each element in turn gets a point for its topmost talent that has room.
void Shopper::spendTalentPoints()
{
    if (!_screen.openIfMarked(Page::Talents))
        return;
    const auto isLit = [](const NodeInfo& button) { return !button.node->getIsGrayScale(); };
    for (auto element = _elements.begin(); element != _elements.end();) {
        if (!_screen.pressIfMarked(ZrFormat("mofa_%d_bigIcon.png", *element))) {
            ++element;
            continue;
        }
        const std::vector<NodeInfo> buttons = _screen.game().findAll(byButton("addTalent.png"));
        // If no button is lit, the index equals the size and at() throws.
        _screen.press(buttons.at(std::ranges::find_if(buttons, isLit) - buttons.begin()));
        // Moves the element to the back, so the iterator already stands on the next one: 1 2 3 4 5
        // becomes 2 3 4 5 1. An element without a red point is stepped over and keeps its place.
        std::rotate(element, element + 1, _elements.end());
    }
}

void Shopper::dressMages()
{
    _screen.open(Page::Equipment);
    putOnTheBest();
    for (int slot = 1; slot <= EQUIP_SLOT_COUNT; ++slot)
        combineSpares(slot);
    // Combining may have made better pieces than those put on before.
    putOnTheBest();
}

void Shopper::putOnTheBest()
{
    for (int element : _elements) {
        if (_screen.pressIfMarked(ZrFormat("%d_icon.png", MAGE_IDS + element)))
            _screen.press("zhuangbei_yijianzhuangbei.png");
    }
}

// The slot is drawn before the list of its pieces. The button that takes a piece off covers its lower part.
void Shopper::combineSpares(int slot)
{
    const std::string picture = ZrFormat("equip_%d_", slot);
    // The closing underscore keeps slot 1 from matching a picture that begins with equip_10_.
    const NodeQuery pieces{picture, [&](const NodeInfo& info) { return info.image.starts_with(picture); }};
    _screen.game().tap(_screen.game().findAll(pieces).at(0).rect.center() + Vec2{0, 40});
    _screen.press("zhuangbei_zidonghecheng.png");
}

} // namespace pipwall
